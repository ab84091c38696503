#pragma once

#include "platform/input/Key.h"

namespace shamble {

// The keys of keys-and-mouse play: the player and the weapon read them, the HUD and the menu
// switch the mode with one, and the bot that plays with the mouse presses them.
namespace bindings {

inline constexpr Key kWalkUp = Key::W;
inline constexpr Key kWalkDown = Key::S;
inline constexpr Key kWalkLeft = Key::A;
inline constexpr Key kWalkRight = Key::D;
// Any of these keys, or the mouse button, fires.
inline constexpr Key kFire[] = {Key::KeypadEnter, Key::P, Key::Space};
inline constexpr int kFireButton = 0;
inline constexpr Key kReload = Key::R;
inline constexpr Key kTurret = Key::E;
inline constexpr Key kMine = Key::Q;
inline constexpr Key kSwitchControlMode = Key::M;

}  // namespace bindings

}  // namespace shamble
