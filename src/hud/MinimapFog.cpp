#include "hud/MinimapFog.h"

#include <algorithm>
#include <cmath>

#include "game/Layers.h"
#include "hud/MinimapView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/ui/RectFrame.h"
#include "state/PlayerState.h"

namespace shamble {

namespace {

// The renderer's falloff (light.frag): full inside the inner radius, the square of the remaining
// reach beyond it; a cone fades between its half angles.
float LightFrom(const Light2D& light, Vector2 point) {
  const Vector3 at = light.transform().position();
  const Vector2 offset = point - Vector2{at.x, at.y};
  const float distance = offset.Length();
  const float reach =
      std::clamp((light.range - distance) / std::max(light.range - light.innerRadius, 0.0001f), 0.0f, 1.0f);
  float amount = reach * reach;
  if (light.kind == LightKind::Cone && distance > 0.0001f) {
    const Vector3 axis3 = light.transform().rotation().Rotate({1.0f, 0.0f, 0.0f});
    const Vector2 axis = Vector2{axis3.x, axis3.y}.Normalized();
    const float cosAngle = (offset.x * axis.x + offset.y * axis.y) / distance;
    const float cosOuter = std::cos(0.5f * light.outerAngle * kDegToRad);
    const float cosInner = std::max(std::cos(0.5f * light.innerAngle * kDegToRad), cosOuter + 0.0001f);
    const float t = std::clamp((cosAngle - cosOuter) / (cosInner - cosOuter), 0.0f, 1.0f);
    amount *= t * t * (3.0f - 2.0f * t);
  }
  const Color c = light.Radiance();
  return amount * std::max({c.r, c.g, c.b});
}

}  // namespace

std::vector<const Light2D*> ActiveLights(const World& world) {
  std::vector<const Light2D*> lights;
  for (const Light2D* light : world.FindObjectsOfType<Light2D>()) {
    if (light->IsActiveAndEnabled()) lights.push_back(light);
  }
  return lights;
}

float LightAt(const World& world, Vector2 point) { return LightAt(ActiveLights(world), point); }

float LightAt(const std::vector<const Light2D*>& lights, Vector2 point) {
  float total = 0.0f;
  for (const Light2D* light : lights) {
    if (light->kind == LightKind::Global) {
      const Color c = light->Radiance();
      total += std::max({c.r, c.g, c.b});
    } else {
      total += LightFrom(*light, point);
    }
  }
  return lights.empty() ? 1.0f : total;
}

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
  lights_ = ActiveLights(world());
  Reveal();
  Draw();
}

void MinimapFog::Reveal() {
  inSight_.clear();
  const Vector2 eye = PlayerState::Player_Pos;
  const float side = std::max(cell, 0.05f);
  PhysicsWorld* physics = PhysicsWorld::Current();
  const int count = std::max(rays, 4);
  for (int i = 0; i < count; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    const auto hit = physics ? physics->Raycast(eye, direction, sight, layer::Bit(layer::kDefault))
                             : std::optional<RaycastHit>{};
    // The wall's own face is seen: a little past where the ray meets it.
    const float reach = hit ? std::min(hit->distance + 0.5f * side, sight) : sight;
    for (float d = 0.0f; d <= reach; d += 0.5f * side) {
      const Vector2 at = eye + direction * d;
      if (d > nearSight && LightAt(lights_, at) < seenLight) continue;
      const int64_t key = KeyOf(at);
      inSight_.insert(key);
      explored_.insert(key);
    }
  }
}

Image& MinimapFog::Patch(size_t index) {
  while (patches_.size() <= index || !patches_[index]) {
    GameObject& object = world().CreateObject("Fog", &transform());
    RectFrame& frame = object.AddComponent<RectFrame>();
    frame.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    frame.pivot = {0.0f, 0.0f};
    Image& image = object.AddComponent<Image>();
    image.raycastTarget = false;
    if (patches_.size() <= index) {
      patches_.emplace_back(&image);
    } else {
      patches_[index] = &image;
    }
  }
  return *patches_[index].Get();
}

void MinimapFog::Draw() {
  const Camera* map = minimap.Get();
  size_t used = 0;
  if (map && map->IsActiveAndEnabled()) {
    const MinimapView view = MinimapView::Of(*map);
    const float side = std::max(cell, 0.05f);
    const Vector2 low = view.ToWorld({view.rect.x, view.rect.y});
    const Vector2 high = view.ToWorld({view.rect.xMax(), view.rect.yMax()});
    const auto x0 = static_cast<int32_t>(std::floor(low.x / side));
    const auto x1 = static_cast<int32_t>(std::floor(high.x / side));
    const auto y0 = static_cast<int32_t>(std::floor(low.y / side));
    const auto y1 = static_cast<int32_t>(std::floor(high.y / side));
    // Row by row, neighbours of the same shade as one patch, cut to the map's square.
    for (int32_t y = y0; y <= y1; ++y) {
      int32_t runStart = x0;
      float runAlpha = -1.0f;
      for (int32_t x = x0; x <= x1 + 1; ++x) {
        float alpha = -1.0f;
        if (x <= x1) {
          const Vector2 middle{(static_cast<float>(x) + 0.5f) * side, (static_cast<float>(y) + 0.5f) * side};
          alpha = std::round(AlphaAt(middle) * 20.0f) / 20.0f;  // shades close enough to merge
        }
        if (alpha == runAlpha) continue;
        if (runAlpha > 0.0f) {
          const Vector2 a =
              view.ToPixels({static_cast<float>(runStart) * side, static_cast<float>(y) * side});
          const Vector2 b = view.ToPixels({static_cast<float>(x) * side, static_cast<float>(y + 1) * side});
          const float left = std::max(a.x, view.rect.x), right = std::min(b.x, view.rect.xMax());
          const float bottom = std::max(a.y, view.rect.y), top = std::min(b.y, view.rect.yMax());
          if (right > left && top > bottom) {
            Image& patch = Patch(used++);
            patch.gameObject().SetActive(true);
            patch.color = {color.r, color.g, color.b, runAlpha};
            RectFrame* frame = patch.GetComponent<RectFrame>();
            frame->anchoredPosition = {left, bottom};
            frame->sizeDelta = {right - left, top - bottom};
          }
        }
        runStart = x;
        runAlpha = alpha;
      }
    }
  }
  for (size_t i = used; i < patches_.size(); ++i) {
    if (Image* patch = patches_[i].Get()) patch->gameObject().SetActive(false);
  }
}

}  // namespace shamble
