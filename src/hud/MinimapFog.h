#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "hud/MinimapView.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace shamble {

class Camera;
class World;

// An active light of the scene, placed and turned as it stands now.
struct SceneLight {
  Vector2 at, axis;
  float strength = 0, range = 0, falloff = 1, cosInner = 1, cosOuter = 0;
  bool global = false, cone = false;
};
std::vector<SceneLight> GatherLights(const World& world);
// The light the scene's lights give a point, as the renderer adds them up (the Global lights
// everywhere, point and cone lights by distance and angle; walls cast no shadows). 1 where the
// scene has no light at all, as it is then drawn at full brightness.
float LightAt(const std::vector<SceneLight>& lights, Vector2 point);
float LightAt(const World& world, Vector2 point);

// Covers the minimap where the player has not seen the level: the map shows the rooms as the
// player came to know them, darkened where the level is dark and dimmed where the player does
// not see just now, so a wall hides what stands behind it. A place counts as seen when a ray
// from the player reaches it within `sight` and it is lit (at least `seenLight`), or it is within
// `nearSight` of the player. The map's own camera stays as it is; the fog is the HUD's, laid
// over the camera's viewport in cells of `cell` world units.
class MinimapFog : public Component {
 public:
  Ref<Camera> minimap;
  float cell = 0.5f;
  float sight = 6.0f;  // as far as an enemy's sight ray reaches
  float nearSight = 1.5f;
  float seenLight = 0.3f;
  int32_t rays = 60;
  Color color{0.043f, 0.047f, 0.055f, 1.0f};  // the map's background
  float unseenAlpha = 0.6f;                   // explored, out of sight now
  float darkAlpha = 0.85f;                    // explored, in a place with no light at all
  float shadeSeconds = 0.2f;                  // how often the player looks again and the fog is shaded anew

  void LateTick() override;

  bool Explored(Vector2 world) const;
  bool InSight(Vector2 world) const;
  // The fog's alpha over a world point as the map draws it now.
  float AlphaAt(Vector2 world) const;

 private:
  static int64_t Key(int32_t x, int32_t y);
  int64_t KeyOf(Vector2 world) const;
  // A row of cells of one shade, in world units.
  struct Run {
    Vector2 low, high;
    float alpha;
  };
  static constexpr float kShadeMargin = 2.0f;  // world units shaded around the map's window

  void Reveal();
  void Shade(const MinimapView& view);
  void Draw(const MinimapView& view);
  Image& Patch(size_t index);

  std::unordered_set<int64_t> explored_;
  std::unordered_set<int64_t> inSight_;
  std::vector<Ref<Image>> patches_;
  std::vector<SceneLight> lights_;  // at the last shading
  std::vector<float> reach_;        // the last look's distance along each ray
  std::vector<Run> runs_;
  float shadeTimer_ = 0.0f;
  Vector2 shadedAt_;  // where the player stood at the last shading
};

}  // namespace shamble
