#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace shamble {

class InputState;

// A part of the screen in fractions from the bottom-left corner.
struct TouchZone {
  Vector2 min;
  Vector2 max;
  Vector2 Centre() const { return (min + max) * 0.5f; }
};

// The touch layout a gamepad plays through: the stick drives a finger in the joystick zone, the
// buttons press fingers in the middle of theirs. The defaults are the game's touch controls
// (with the joystick at its default size of 0.3 of the screen's width); data/input.json can
// move them, and the game moves the joystick zone when its joystick size changes.
struct GamepadZones {
  TouchZone joystick{{0.0f, 0.0f}, {0.3f, 0.45f}};
  TouchZone fire{{0.8f, 0.0f}, {1.0f, 0.3f}};
  TouchZone reload{{0.8f, 0.3f}, {1.0f, 0.5f}};
  TouchZone turret{{0.7f, 0.0f}, {0.8f, 0.15f}};
  TouchZone mine{{0.6f, 0.0f}, {0.7f, 0.15f}};
  TouchZone zoomIn{{0.0f, 0.7f}, {0.1f, 0.85f}};
  TouchZone zoomOut{{0.1f, 0.7f}, {0.2f, 0.85f}};
  // A stick closer to its rest than this (0..1) lifts the finger.
  float deadZone = 0.2f;

  // The touch joystick of size s (a fraction of the screen's width) covers x < s, y < 1.5 s.
  void FitJoystick(float size) { joystick = {{0.0f, 0.0f}, {size, 1.5f * size}}; }

  // {"deadZone": 0.2, "joystick": [x0, y0, x1, y1], "fire": [...], ...}: every member optional.
  // Nothing, with `error` naming `where` and the member, for a wrong value.
  static std::optional<GamepadZones> FromJson(const nlohmann::json& value, const std::string& where,
                                              std::string& error);
};

// What one gamepad says in a frame, in the game's terms.
struct GamepadState {
  Vector2 stick;  // the left stick, -1..1, +y up
  bool fire = false;
  bool reload = false;
  bool turret = false;
  bool mine = false;
  bool zoomIn = false;
  bool zoomOut = false;
};

// Turns one gamepad's state into virtual touches: a finger goes down when a button is pressed
// (or the stick leaves its dead zone), stays while it is held, and lifts when it is let go, so
// the game's touch rules (zones, phases) serve the gamepad unchanged.
class GamepadTouches {
 public:
  static constexpr int kButtons = 7;  // the stick's finger and six buttons
  // The window's pads press fingers from here on, a block of ids for each.
  static constexpr int kFirstGamepadFinger = 1000;
  static constexpr int kFingersPerGamepad = 16;
  // The finger slots of the stick and the buttons within a pad's block (which pad button
  // presses which: GamepadStateOf).
  static constexpr int kStickSlot = 0;
  static constexpr int kFireSlot = 1;
  static constexpr int kReloadSlot = 2;
  static constexpr int kTurretSlot = 3;
  static constexpr int kMineSlot = 4;
  static constexpr int kZoomInSlot = 5;
  static constexpr int kZoomOutSlot = 6;
  // Which slot a finger of a pad presses; -1 for a real finger.
  static constexpr int SlotOf(int fingerId) {
    return fingerId < kFirstGamepadFinger ? -1 : (fingerId - kFirstGamepadFinger) % kFingersPerGamepad;
  }

  // Finger ids firstFingerId .. firstFingerId + 6, apart from real touches.
  explicit GamepadTouches(int firstFingerId) : firstFinger_(firstFingerId) {}
  void SetZones(const GamepadZones& zones) { zones_ = zones; }
  const GamepadZones& zones() const { return zones_; }

  void Apply(const GamepadState& pad, InputState& state);
  // The pad is gone: every finger it holds lifts.
  void Release(InputState& state);

 private:
  void Finger(int slot, bool down, Vector2 fraction, InputState& state);

  int firstFinger_;
  GamepadZones zones_;
  bool down_[kButtons] = {};
  Vector2 where_[kButtons];
};

}  // namespace shamble
