/*
 * Turns the gamepad pointer on when the component is enabled, off when disabled.
 */
#include "menus/MenuPointer.h"

#include "platform/input/Input.h"

namespace shamble {

void MenuPointer::OnEnable() { Input::State().SetGamepadPointer(true); }

void MenuPointer::OnDisable() { Input::State().SetGamepadPointer(false); }

}  // namespace shamble
