#include "hud/MinimapFog.h"

#include <algorithm>
#include <cmath>

#include "hud/MinimapView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/ui/RectFrame.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/PlayerState.h"

namespace shamble {

std::vector<SceneLight> GatherLights(const World& world) {
  std::vector<SceneLight> lights;
  for (const Light2D* light : world.FindAll<Light2D>()) {
    if (!light->IsActiveAndEnabled()) continue;
    SceneLight l;
    const Color c = light->Radiance();
    l.strength = std::max({c.r, c.g, c.b});
    l.global = light->kind == LightKind::Global;
    l.cone = light->kind == LightKind::Cone;
    const Vector3 at = light->transform().position();
    l.at = {at.x, at.y};
    l.range = light->range;
    l.falloff = std::max(light->range - light->innerRadius, 0.0001f);
    const Vector3 axis = light->transform().right();
    l.axis = Vector2{axis.x, axis.y}.Normalized();
    l.cosOuter = std::cos(0.5f * light->outerAngle * kDegToRad);
    l.cosInner = std::max(std::cos(0.5f * light->innerAngle * kDegToRad), l.cosOuter + 0.0001f);
    lights.push_back(l);
  }
  return lights;
}

// The renderer's falloff (light.frag): full inside the inner radius, the square of the remaining
// reach beyond it; a cone fades between its half angles.
float LightAt(const std::vector<SceneLight>& lights, Vector2 point) {
  if (lights.empty()) return 1.0f;
  float total = 0.0f;
  for (const SceneLight& l : lights) {
    if (l.global) {
      total += l.strength;
      continue;
    }
    const Vector2 offset = point - l.at;
    const float squared = offset.SqrLength();
    if (squared >= l.range * l.range) continue;
    const float distance = std::sqrt(squared);
    const float reach = std::min((l.range - distance) / l.falloff, 1.0f);
    float amount = reach * reach;
    if (l.cone && distance > 0.0001f) {
      const float cosAngle = (offset.x * l.axis.x + offset.y * l.axis.y) / distance;
      const float t = std::clamp((cosAngle - l.cosOuter) / (l.cosInner - l.cosOuter), 0.0f, 1.0f);
      amount *= t * t * (3.0f - 2.0f * t);
    }
    total += amount * l.strength;
  }
  return total;
}

float LightAt(const World& world, Vector2 point) { return LightAt(GatherLights(world), point); }

int64_t MinimapFog::Key(int32_t x, int32_t y) {
  return (static_cast<int64_t>(x) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(y));
}

int64_t MinimapFog::KeyOf(Vector2 world) const {
  const float side = std::max(cell, 0.05f);
  return Key(static_cast<int32_t>(std::floor(world.x / side)),
             static_cast<int32_t>(std::floor(world.y / side)));
}

bool MinimapFog::Explored(Vector2 world) const { return explored_.count(KeyOf(world)) > 0; }
bool MinimapFog::InSight(Vector2 world) const { return inSight_.count(KeyOf(world)) > 0; }

float MinimapFog::AlphaAt(Vector2 world) const {
  if (!Explored(world)) return 1.0f;
  const float dark = darkAlpha * (1.0f - std::clamp(LightAt(lights_, world), 0.0f, 1.0f));
  return InSight(world) ? dark : std::max(dark, unseenAlpha);
}

void MinimapFog::LateTick() {
  const Camera* map = minimap.Get();
  if (!map || !map->IsActiveAndEnabled()) {
    runs_.clear();
    Draw(MinimapView{});
    shadeTimer_ = 0.0f;  // shaded afresh when the map comes back
    return;
  }
  const MinimapView view = MinimapView::Of(*map);
  // Looking and shading five times a second is enough for the eye; the shaded margin covers the
  // steps in between, and a jump beyond it (a teleport) shades at once.
  const Vector2 eye = ThePlayer().Player_Pos;
  shadeTimer_ -= Time::FrameSeconds();
  if (shadeTimer_ <= 0.0f || (eye - shadedAt_).Length() > 0.5f * kShadeMargin) {
    lights_ = GatherLights(world());
    Reveal();
    Shade(view);
    shadeTimer_ = shadeSeconds;
    shadedAt_ = eye;
  }
  Draw(view);
}

void MinimapFog::Reveal() {
  inSight_.clear();
  const Vector2 eye = ThePlayer().Player_Pos;
  const float side = std::max(cell, 0.05f);
  PhysicsWorld* physics = PhysicsWorld::Current();
  // How far the player sees around the circle: each ray to the first wall (its face counts).
  const int count = std::max(rays, 4);
  reach_.assign(static_cast<size_t>(count), sight);
  for (int i = 0; i < count; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
    const auto hit = physics ? physics->CastRay(eye, {std::cos(angle), std::sin(angle)}, sight,
                                                layer::Bit(layer::kScenery))
                             : std::optional<RayHit>{};
    if (hit) reach_[static_cast<size_t>(i)] = hit->distance + 0.75f * side;
  }
  // Every cell whose middle lies within the nearer of the two rays beside it, and is lit or close.
  const auto cx0 = static_cast<int32_t>(std::floor((eye.x - sight) / side));
  const auto cx1 = static_cast<int32_t>(std::floor((eye.x + sight) / side));
  const auto cy0 = static_cast<int32_t>(std::floor((eye.y - sight) / side));
  const auto cy1 = static_cast<int32_t>(std::floor((eye.y + sight) / side));
  for (int32_t y = cy0; y <= cy1; ++y) {
    for (int32_t x = cx0; x <= cx1; ++x) {
      const Vector2 middle{(static_cast<float>(x) + 0.5f) * side, (static_cast<float>(y) + 0.5f) * side};
      const Vector2 offset = middle - eye;
      const float distance = offset.Length();
      if (distance > sight + 0.5f * side) continue;
      float turns = std::atan2(offset.y, offset.x) / (2.0f * kPi);
      if (turns < 0.0f) turns += 1.0f;
      const float at = turns * static_cast<float>(count);
      const auto before = static_cast<size_t>(std::floor(at)) % reach_.size();
      const size_t after = (before + 1) % reach_.size();
      if (distance > std::min(reach_[before], reach_[after])) continue;
      if (distance > nearSight && LightAt(lights_, middle) < seenLight) continue;
      const int64_t key = Key(x, y);
      inSight_.insert(key);
      explored_.insert(key);
    }
  }
}

Image& MinimapFog::Patch(size_t index) {
  while (patches_.size() <= index || !patches_[index]) {
    GameObject& object = world().CreateObject("Fog", &transform());
    RectFrame& frame = object.Add<RectFrame>();
    frame.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    frame.pivot = {0.0f, 0.0f};
    Image& image = object.Add<Image>();
    image.raycastTarget = false;
    if (patches_.size() <= index) {
      patches_.emplace_back(&image);
    } else {
      patches_[index] = &image;
    }
  }
  return *patches_[index].Get();
}

void MinimapFog::Shade(const MinimapView& view) {
  runs_.clear();
  const float side = std::max(cell, 0.05f);
  // The map's window and a margin for the player's steps until the next shading.
  const Vector2 margin{kShadeMargin, kShadeMargin};
  const Vector2 low = view.ToWorld({view.rect.x, view.rect.y}) - margin;
  const Vector2 high = view.ToWorld({view.rect.xMax(), view.rect.yMax()}) + margin;
  const auto x0 = static_cast<int32_t>(std::floor(low.x / side));
  const auto x1 = static_cast<int32_t>(std::floor(high.x / side));
  const auto y0 = static_cast<int32_t>(std::floor(low.y / side));
  const auto y1 = static_cast<int32_t>(std::floor(high.y / side));
  // Row by row, neighbours of the same shade as one run; a run just like one that reached the
  // row below grows that one upwards instead, so an unexplored room is a single patch.
  std::vector<size_t> open, reached;
  for (int32_t y = y0; y <= y1; ++y) {
    reached.clear();
    const float bottom = static_cast<float>(y) * side, top = static_cast<float>(y + 1) * side;
    int32_t runStart = x0;
    float runAlpha = -1.0f;
    for (int32_t x = x0; x <= x1 + 1; ++x) {
      float alpha = -1.0f;
      if (x <= x1) {
        const Vector2 middle{(static_cast<float>(x) + 0.5f) * side, bottom + 0.5f * side};
        alpha = std::round(AlphaAt(middle) * 8.0f) / 8.0f;  // eight shades: close ones merge
      }
      if (alpha == runAlpha) continue;
      if (runAlpha > 0.0f) {
        const float left = static_cast<float>(runStart) * side, right = static_cast<float>(x) * side;
        const auto same = std::find_if(open.begin(), open.end(), [&](size_t i) {
          return runs_[i].low.x == left && runs_[i].high.x == right && runs_[i].alpha == runAlpha;
        });
        if (same != open.end()) {
          runs_[*same].high.y = top;
          reached.push_back(*same);
        } else {
          reached.push_back(runs_.size());
          runs_.push_back({{left, bottom}, {right, top}, runAlpha});
        }
      }
      runStart = x;
      runAlpha = alpha;
    }
    open.swap(reached);
  }
}

void MinimapFog::Draw(const MinimapView& view) {
  size_t used = 0;
  for (const Run& run : runs_) {
    // Cut to the map's square.
    const Vector2 a = view.ToPixels(run.low), b = view.ToPixels(run.high);
    const float left = std::max(a.x, view.rect.x), right = std::min(b.x, view.rect.xMax());
    const float bottom = std::max(a.y, view.rect.y), top = std::min(b.y, view.rect.yMax());
    if (!(right > left && top > bottom)) continue;
    Image& patch = Patch(used++);
    if (!patch.gameObject().ownActive()) patch.gameObject().SetActive(true);
    patch.color = {color.r, color.g, color.b, run.alpha};
    // Every patch is built with its frame (Patch); the check keeps a removed one from crashing.
    if (RectFrame* frame = patch.Get<RectFrame>()) {
      frame->anchoredPosition = {left, bottom};
      frame->sizeDelta = {right - left, top - bottom};
    }
  }
  for (size_t i = used; i < patches_.size(); ++i) {
    Image* patch = patches_[i].Get();
    if (patch && patch->gameObject().ownActive()) patch->gameObject().SetActive(false);
  }
}

}  // namespace shamble
