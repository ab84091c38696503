#include "editor/LevelEditorManager.h"

#include <cmath>
#include <string>

#include "controls/ShootingZones.h"
#include "editor/ItemController.h"
#include "editor/NormalZombie.h"
#include "hud/HudLayout.h"
#include "pause/PauseScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/GamepadTouches.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "state/Tags.h"

namespace shamble {

namespace {

// What the pad's fingers do here: fire (A) places, reload (X) picks the next kind, turret (Y)
// takes, mine (B) removes.
constexpr int kPadPlace = GamepadTouches::kFireSlot;
constexpr int kPadNextKind = GamepadTouches::kReloadSlot;
constexpr int kPadTake = GamepadTouches::kTurretSlot;
constexpr int kPadRemove = GamepadTouches::kMineSlot;
// How far ahead of the player, in world units, the gamepad's cursor leads.
constexpr float kPadReach = 1.5f;

std::string Where(const Component& c) { return "LevelEditorManager " + c.gameObject().name(); }

}  // namespace

std::optional<Vector2> EditorWorldPoint(const World& world, Vector2 screen) {
  const Camera* camera = Camera::Main(world);
  if (!camera) return std::nullopt;
  // Depth 0 through an orthographic camera: every depth gives the same x and y.
  return camera->ScreenToWorld({screen.x, screen.y, 0.0f}).XY();
}

bool RemoveEditorItemAt(Vector2 at) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return false;
  Collider* collider = physics->OverlapPoint(at);
  if (!collider) return false;
  NormalZombie* item = collider->gameObject().FindInParents<NormalZombie>();
  if (!item || item->gameObject().IsDestroying()) return false;
  item->Remove();
  return true;
}

void LevelEditorManager::OnCreate() {
  // The editor's HUD is laid out for the control mode as a level's is, so M switches it and
  // keys and mouse do not see touch plates; and the editor pauses as a level does.
  if (GameObject* hud = world().Find("HUD")) {
    if (!world().FindFirst<HudLayout>(true)) hud->Add<HudLayout>();
    if (!world().FindFirst<PauseScreen>(true)) hud->Add<PauseScreen>();
  }
  const size_t buttons = ItemButtons.size();
  if (buttons == 0) {
    Log::Error(Where(*this) + ": the palette has no buttons; nothing can be placed");
    return;
  }
  if (ItemPrefabs.size() != buttons || ItemImage.size() != buttons) {
    Log::Error(Where(*this) + ": the palette is short: " + std::to_string(buttons) + " ItemButtons, " +
               std::to_string(ItemPrefabs.size()) + " ItemPrefabs, " + std::to_string(ItemImage.size()) +
               " ItemImage; the kinds past the shortest cannot be placed");
  }
  for (size_t i = 0; i < buttons; ++i) {
    const ItemController* button = ItemButtons[i].Get();
    if (!button) {
      Log::Error(Where(*this) + ": ItemButtons[" + std::to_string(i) + "] is empty");
    } else if (button->ID != static_cast<int32_t>(i)) {
      Log::Error(Where(*this) + ": ItemButtons[" + std::to_string(i) + "] has ID " +
                 std::to_string(button->ID));
    }
    if (i < ItemPrefabs.size() && !ItemPrefabs[i]) {
      Log::Error(Where(*this) + ": ItemPrefabs[" + std::to_string(i) + "] is empty");
    }
    if (i < ItemImage.size() && !ItemImage[i]) {
      Log::Error(Where(*this) + ": ItemImage[" + std::to_string(i) + "] is empty");
    }
  }
}

ItemController* LevelEditorManager::ButtonOf(int32_t kind) const {
  // Negative kinds are turned away first, so the cast to size_t here and the one in Place cannot
  // wrap to a huge index.
  if (kind < 0 || static_cast<size_t>(kind) >= ItemButtons.size()) {
    Log::Error(Where(*this) + ": item kind " + std::to_string(kind) + " is not on the palette (" +
               std::to_string(ItemButtons.size()) + " buttons)");
    return nullptr;
  }
  ItemController* button = ItemButtons[kind].Get();
  if (!button) Log::Error(Where(*this) + ": ItemButtons[" + std::to_string(kind) + "] is empty");
  return button;
}

// The mark needs no clearing: it stops matching once the frame count moves on.
void LevelEditorManager::NotePaletteClick() { paletteClickFrame_ = Time::FrameCount(); }

void LevelEditorManager::Place(Vector2 at) {
  if (ItemButtons.empty()) return;  // reported at creation
  const int32_t k = CurrentButtonPressed;
  ItemController* button = ButtonOf(k);
  if (!button || !button->Clicked) return;
  if (static_cast<size_t>(k) >= ItemPrefabs.size() || !ItemPrefabs[k]) {
    Log::Error(Where(*this) + ": item kind " + std::to_string(k) + " has no template in ItemPrefabs");
    return;
  }
  button->Clicked = false;
  world().Spawn(*ItemPrefabs[k].Get(), Vector3{at.x, at.y, 0.0f}, Quaternion::Identity());
  if (GameObject* preview = world().FindTagged(Tags::kItemImage)) world().Destroy(preview);
}

void LevelEditorManager::Tick() {
  // The pause's clicks and taps place nothing, nor does a press of the pause button.
  if (PauseScreen::IsOpen()) {
    fingers_.clear();
    return;
  }
  if (PauseScreen::ButtonRect().Contains(Input::MousePosition()) && Input::ButtonPressed(0)) return;
  // A click quick enough to go down and up within one frame has already clicked the palette
  // button under it by now; its press must not also place that button's item on the button.
  if (Input::ButtonPressed(0) && paletteClickFrame_ != Time::FrameCount()) {
    if (const std::optional<Vector2> point = EditorWorldPoint(world(), Input::MousePosition())) Place(*point);
  }
  ReadTouches();
}

bool LevelEditorManager::OnPlayersControls(Vector2 pixels) const {
  const float width = static_cast<float>(Input::ScreenWidth());
  const float height = static_cast<float>(Input::ScreenHeight());
  if (width <= 0.0f || height <= 0.0f) return false;
  const float x = pixels.x / width;
  const float y = pixels.y / height;
  const float joystick = Game().mainMenu.joystickSize;
  if (x < joystick && y < 1.5f * joystick) return true;
  if (PauseScreen::ButtonRect().Contains(pixels)) return true;
  return ShootingZoneAt(x, y) != ShootingZone::None;
}

void LevelEditorManager::ReadTouches() {
  const double now = Time::Now();
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::TouchAt(i);
    if (const int slot = GamepadTouches::SlotOf(touch.fingerId); slot >= 0) {
      if (touch.phase == TouchPhase::Began) {
        ReadGamepad(slot);
      }
      continue;
    }
    if (touch.phase == TouchPhase::Began) {
      fingers_[touch.fingerId] = Finger{now, touch.position, false, OnPlayersControls(touch.position)};
      continue;
    }
    auto found = fingers_.find(touch.fingerId);
    if (found == fingers_.end()) continue;
    Finger& finger = found->second;
    const Vector2 off = touch.position - finger.start;
    if (std::sqrt(off.x * off.x + off.y * off.y) > kTapSlack) finger.moved = true;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      const bool tap = touch.phase == TouchPhase::Ended && !finger.moved && !finger.usedUp &&
                       now - finger.began < kLongPress && paletteClickFrame_ != Time::FrameCount();
      fingers_.erase(found);
      if (tap) {
        if (const std::optional<Vector2> point = EditorWorldPoint(world(), touch.position)) Place(*point);
      }
      continue;
    }
    if (!finger.moved && !finger.usedUp && now - finger.began >= kLongPress) {
      finger.usedUp = true;  // one removal per press, even if it rests on
      if (const std::optional<Vector2> point = EditorWorldPoint(world(), touch.position)) {
        RemoveEditorItemAt(*point);
      }
    }
  }
}

void LevelEditorManager::ReadGamepad(int slot) {
  const float radians = ThePlayer().Move_Angle * 3.14159265f / 180.0f;
  const Vector2 player = ThePlayer().Player_Pos;
  // Move_Angle is measured from up, counter-clockwise.
  const Vector2 cursor{player.x - std::sin(radians) * kPadReach, player.y + std::cos(radians) * kPadReach};
  if (slot == kPadPlace) {
    Place(cursor);
  } else if (slot == kPadRemove) {
    RemoveEditorItemAt(cursor);
  } else if (slot == kPadNextKind && !ItemButtons.empty()) {
    const int32_t count = static_cast<int32_t>(ItemButtons.size());
    CurrentButtonPressed = ((CurrentButtonPressed % count) + count + 1) % count;
  } else if (slot == kPadTake) {
    if (ItemController* button = ButtonOf(CurrentButtonPressed)) {
      if (const Camera* camera = Camera::Main(world())) {
        const Vector3 screen = camera->WorldToScreen({cursor.x, cursor.y, 0.0f});
        button->ButtonClickedAt({screen.x, screen.y});
      }
    }
  }
}

}  // namespace shamble
