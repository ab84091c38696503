#pragma once

#include <memory>
#include <string>

namespace shamble {

class GuiContext;

// Draws the GUI pass with Dear ImGui's OpenGL 3 backend (compiled into Debian's libimgui):
// NewFrame before the GUI context opens its frame, Render after it closed, over everything.
// It gives ImGui a DejaVu font with Latin, its accented letters and Cyrillic, so the console
// shows Russian. One at a time, made while the GL context is current; it shuts the backend down
// when it goes, which must be before the GuiContext and the GL context go.
class GlImGui {
 public:
  static constexpr float kFontPixels = 18.0f;

  // Nothing, with `error` saying why, when the backend does not start. A font file that cannot
  // be read is a warning line; ImGui's own font stays.
  static std::unique_ptr<GlImGui> Create(GuiContext& gui, const std::string& fontFile, std::string& error);
  ~GlImGui();
  GlImGui(const GlImGui&) = delete;
  GlImGui& operator=(const GlImGui&) = delete;

  // `framebufferScale`: drawable pixels per screen unit (above 1 on high-DPI screens).
  void NewFrame(float framebufferScaleX, float framebufferScaleY);
  // What the GUI pass's last closed frame drew; nothing before the first one.
  void Render();

 private:
  explicit GlImGui(GuiContext& gui) : gui_(gui) {}
  GuiContext& gui_;
};

}  // namespace shamble
