/*
 * Plays a gamepad as touches. Apply gives the stick and each button a finger slot, and Finger
 * compares the wanted state with what the slot last did to begin, move or end a touch in the
 * InputState. A touch therefore lasts until a later Apply or Release passes its slot as up.
 * FromJson builds the zones these fingers land in, starting from the defaults.
 */
#include "platform/input/GamepadTouches.h"

#include <algorithm>

#include "platform/input/InputState.h"

namespace shamble {

namespace {

bool ReadZone(const nlohmann::json& value, TouchZone& out) {
  if (!value.is_array() || value.size() != 4) return false;
  float v[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!value[i].is_number()) return false;
    v[i] = value[i].get<float>();
    // The negated form also turns away NaN, which fails both comparisons.
    if (!(v[i] >= 0.0f && v[i] <= 1.0f)) return false;
  }
  if (!(v[0] < v[2] && v[1] < v[3])) return false;
  out = {{v[0], v[1]}, {v[2], v[3]}};
  return true;
}

}  // namespace

std::optional<GamepadZones> GamepadZones::FromJson(const nlohmann::json& value, const std::string& where,
                                                   std::string& error) {
  if (!value.is_object()) {
    error = where + ": expected an object";
    return std::nullopt;
  }
  GamepadZones zones;
  // Pairs each JSON key with the member it fills, so one loop can read and check them all; a new
  // zone needs a row here and its name in the error text below.
  const struct {
    const char* name;
    TouchZone GamepadZones::*zone;
  } members[] = {{"joystick", &GamepadZones::joystick}, {"fire", &GamepadZones::fire},
                 {"reload", &GamepadZones::reload},     {"turret", &GamepadZones::turret},
                 {"mine", &GamepadZones::mine},         {"zoomIn", &GamepadZones::zoomIn},
                 {"zoomOut", &GamepadZones::zoomOut}};
  for (const auto& [key, item] : value.items()) {
    if (key == "deadZone") {
      // 1 is refused because Apply wants a tilt greater than the dead zone: a stick pushed
      // straight to its full tilt of 1 would never put its finger down.
      if (!item.is_number() || !(item.get<float>() >= 0.0f && item.get<float>() < 1.0f)) {
        error = where + "/deadZone: expected a number from 0 up to (not including) 1";
        return std::nullopt;
      }
      zones.deadZone = item.get<float>();
      continue;
    }
    bool known = false;
    for (const auto& m : members) {
      if (key != m.name) continue;
      known = true;
      if (!ReadZone(item, zones.*m.zone)) {
        error =
            where + "/" + key + ": expected [x0, y0, x1, y1] in screen fractions with x0 < x1 and y0 < y1";
        return std::nullopt;
      }
    }
    if (!known) {
      error = where + "/" + key +
              ": no such zone (joystick, fire, reload, turret, mine, zoomIn, zoomOut, deadZone)";
      return std::nullopt;
    }
  }
  return zones;
}

void GamepadTouches::Finger(int slot, bool down, Vector2 fraction, InputState& state) {
  const int id = firstFinger_ + slot;
  const Vector2 pixels = state.FractionToPixels(fraction.x, fraction.y);
  // A slot that is up and stays up matches no branch, so repeated releases send nothing, and a
  // finger held still sends no move.
  if (down && !down_[slot]) {
    state.BeginTouch(id, pixels);
  } else if (down && !(where_[slot] == fraction)) {
    state.MoveTouch(id, pixels);
  } else if (!down && down_[slot]) {
    // The touch ends at its last held place, not at `fraction`: Release passes a zero fraction,
    // which would put the end in the screen's corner.
    state.EndTouch(id, state.FractionToPixels(where_[slot].x, where_[slot].y));
  }
  down_[slot] = down;
  if (down) where_[slot] = fraction;
}

void GamepadTouches::Apply(const GamepadState& pad, InputState& state) {
  // The stick's finger moves about the zone's centre the way the stick leans as the screen shows
  // it (the same number of pixels across and up, since the game reads the finger's offset in
  // pixels); at full tilt it stays just inside the zone, whose bounds the game tests strictly.
  const float tilt = pad.stick.Length();
  const TouchZone& j = zones_.joystick;
  // A diagonal of (1, 1) has length 1.41 and is scaled back to about (0.71, 0.71), so the finger
  // keeps within the reach.
  const Vector2 stick = tilt > 1.0f ? pad.stick / tilt : pad.stick;
  // At least 1, since a screen size of 0 would make the divisions by w and h below 0/0.
  const auto w = static_cast<float>(std::max(state.screenWidth(), 1));
  const auto h = static_cast<float>(std::max(state.screenHeight(), 1));
  const Vector2 half = (j.max - j.min) * 0.49f;
  // The smaller half-size in pixels counts. The default zone on 1920x1080 gives 0.147 * 1920 = 282
  // across and 0.2205 * 1080 = 238 up, so the reach is 238; full right puts the finger at x = 0.15
  // + 238 / 1920 = 0.274, inside the zone's 0.3.
  const float reach = std::min(half.x * w, half.y * h);
  Finger(kStickSlot, tilt > zones_.deadZone, j.Centre() + Vector2{stick.x * reach / w, stick.y * reach / h},
         state);
  Finger(kFireSlot, pad.fire, zones_.fire.Centre(), state);
  Finger(kReloadSlot, pad.reload, zones_.reload.Centre(), state);
  Finger(kTurretSlot, pad.turret, zones_.turret.Centre(), state);
  Finger(kMineSlot, pad.mine, zones_.mine.Centre(), state);
  Finger(kZoomInSlot, pad.zoomIn, zones_.zoomIn.Centre(), state);
  Finger(kZoomOutSlot, pad.zoomOut, zones_.zoomOut.Centre(), state);
}

void GamepadTouches::Release(InputState& state) {
  for (int slot = 0; slot < kButtons; ++slot) Finger(slot, false, {}, state);
}

}  // namespace shamble
