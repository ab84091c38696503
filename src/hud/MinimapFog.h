#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace shamble {

class Camera;
class Light2D;
class World;

// The light the scene's lights give a point, as the renderer adds them up (the Global lights
// everywhere, point and cone lights by distance and angle; walls cast no shadows). 1 where the
// scene has no light at all, as it is then drawn at full brightness.
float LightAt(const World& world, Vector2 point);
// The same from the active lights, gathered once for many points.
std::vector<const Light2D*> ActiveLights(const World& world);
float LightAt(const std::vector<const Light2D*>& lights, Vector2 point);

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
  int32_t rays = 72;
  Color color{0.043f, 0.047f, 0.055f, 1.0f};  // the map's background
  float unseenAlpha = 0.6f;                   // explored, out of sight now
  float darkAlpha = 0.85f;                    // explored, in a place with no light at all

  void LateTick() override;

  bool Explored(Vector2 world) const;
  bool InSight(Vector2 world) const;
  // The fog's alpha over a world point as the map draws it now.
  float AlphaAt(Vector2 world) const;

 private:
  static int64_t Key(int32_t x, int32_t y);
  int64_t KeyOf(Vector2 world) const;
  void Reveal();
  void Draw();
  Image& Patch(size_t index);

  std::unordered_set<int64_t> explored_;
  std::unordered_set<int64_t> inSight_;
  std::vector<Ref<Image>> patches_;
  std::vector<const Light2D*> lights_;  // this frame's
};

}  // namespace shamble
