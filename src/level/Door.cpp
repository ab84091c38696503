#include "level/Door.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "state/GameState.h"
#include "state/PlayerState.h"
#include "state/Tags.h"

namespace shamble {

namespace {

// How much of the marker's colour shows once its card has opened the door.
constexpr float kUsedMarkerAlpha = 0.4f;

void CloseLeaf(GameObject* leaf) {
  if (!leaf) return;
  const Vector3 at = leaf->transform().localPosition();
  leaf->transform().SetLocalPosition({0.0f, at.y, 0.0f});
}

}  // namespace

void Door::OnCreate() {
  const std::string who = "Door \"" + gameObject().name() + "\": ";
  if (Sprite* marker = PassColor.Get()) {
    if (Pass == "Red") {
      marker->color = {0.8f, 0.26f, 0.26f, 1.0f};
    } else if (Pass == "Blue") {
      marker->color = {0.26f, 0.37f, 0.8f, 1.0f};
    } else if (Pass == "Green") {
      marker->color = {0.23f, 0.6f, 0.25f, 1.0f};
    } else if (Pass.empty()) {
      marker->color = Color::Clear();
    }
  } else {
    Log::Error(who + "PassColor is not set");
  }
  if (!L1) Log::Error(who + "L1 is not set");
  if (!L2) Log::Error(who + "L2 is not set");
  GameObject* leaf = door1.Get();
  if (!leaf) {
    Log::Error(who + "door1 is not set; the door cannot open");
    return;
  }
  openingDist = leaf->transform().localPosition().x;
  CloseLeaf(leaf);
  CloseLeaf(door2.Get());
}

void Door::Tick() {
  // The access of earlier frames: the indicators change one frame after the unlock.
  if (PassAccess && !trigger) {
    if (GameObject* locked = L1.Get()) locked->SetActive(false);
    if (GameObject* open = L2.Get()) open->SetActive(true);
  }
  // Without a player there is no one near: only a door open at any distance opens.
  float d = std::numeric_limits<float>::infinity();
  if (const GameObject* player = world().FindTagged(Tags::kPlayer)) {
    d = Vector2::Distance(transform().position().XY(), player->transform().position().XY());
  }
  Unlock();
  if (!door1) return;  // reported at creation
  const bool open = !trigger && PassAccess && (dist == 0.0f || d < dist);
  const float step = openingSpeed * Time::FrameSeconds();
  const float x = door1->transform().localPosition().x;
  if (open && x < openingDist) {
    Slide(step);
  } else if (!open && x > 0.0f) {
    Slide(-step);
  }
}

void Door::Unlock() {
  if (Pass.empty()) {
    PassAccess = true;
    return;
  }
  for (const std::string& card : ThePlayer().PassCards) {
    if (card != Pass) continue;
    PassAccess = true;
    if (Sprite* marker = PassColor.Get()) marker->color.a = kUsedMarkerAlpha;
  }
}

// Each leaf slides along its own x axis, so a second leaf turned by 180 degrees goes the other way.
void Door::Slide(float step) {
  for (GameObject* leaf : {door1.Get(), door2.Get()}) {
    if (leaf) leaf->transform().Translate(leaf->transform().right() * step);
  }
}

}  // namespace shamble
