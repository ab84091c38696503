#pragma once

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/Window.h"

namespace shamble::test {

// A fixed-size window (no vsync, no high-DPI scaling) and a renderer over it, for the pixel tests
// that run under Xvfb; with `withSprites` the project's atlas is loaded first.
inline bool OpenGlTestWindow(int width, int height, bool withSprites, std::unique_ptr<Window>& window,
                             SpriteCatalog& catalog, std::unique_ptr<GlRenderer>& renderer,
                             std::string& error) {
  WindowSettings settings;
  settings.width = width;
  settings.height = height;
  settings.resizable = false;
  settings.vsync = false;
  settings.highDpi = false;
  window = Window::Open(settings, error);
  if (!window) return false;
  if (withSprites) {
    auto atlas = SpriteAtlas::Load(std::string(SHAMBLE_ART_DIR) + "/sprites.json", error);
    if (!atlas || !catalog.Add(std::move(*atlas), error)) return false;
  }
  renderer = GlRenderer::Create(catalog, "/usr/share/fonts/truetype/dejavu", error);
  if (!renderer) return false;
  renderer->SetScreenSize(width, height);
  renderer->SetDrawableSize(width, height);
  return true;
}

// An orthographic camera 10 units in front of the play plane, showing world x and y from -1 to 1.
inline Camera& AddTestCamera(World& world, Color background, bool isMain) {
  GameObject& o = world.CreateObject("Camera");
  o.transform().SetPosition({0, 0, -10});
  Camera& c = o.Add<Camera>();
  c.projection = Projection::Orthographic;
  c.orthographicSize = 1.0f;
  c.backgroundColor = background;
  c.isMain = isMain;
  return c;
}

}  // namespace shamble::test
