/*
 * Fills the shared menu state from the preferences once, then waits for a start or a control
 * switch. Button listeners and the per-frame polling of touches and keys lead to the same two
 * methods, StartLevel and SwitchControlMode.
 */
#include "menus/StartScreen.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/store/Preferences.h"
#include "platform/ui/RectFrame.h"
#include "state/PreferenceKeys.h"

namespace shamble {

void StartScreen::OnCreate() {
  MONEY = Preferences::GetInt(PreferenceKeys::kMoney, PreferenceDefaults::kMoney);
  LEVELS = Preferences::GetInt(PreferenceKeys::kLevels, PreferenceDefaults::kLevels);
  volume = Preferences::GetFloat(PreferenceKeys::kSound, PreferenceDefaults::kSound);
  joystickSize = Preferences::GetFloat(PreferenceKeys::kJoystick, PreferenceDefaults::kJoystick);
  ControlMode = "Touch";
  if (moneyText) moneyText->text = "Money: " + std::to_string(MONEY);
  if (levelsText) levelsText->text = "Levels unlocked: " + std::to_string(LEVELS);
  if (play) play->onClick.Add([this] { StartLevel(); });
  if (controls) controls->onClick.Add([this] { SwitchControlMode(); });
  ShowControlMode();
}

void StartScreen::Tick() {
  bool tapped = false;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    // A touch that begins on the controls button does not count as a tap; otherwise switching the
    // mode would also start a level.
    tapped = tapped || (touch.phase == TouchPhase::Began && !OnControlsButton(touch.position));
  }
  if (Input::GetKeyDown(Key::M)) SwitchControlMode();
  if (tapped || Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space)) StartLevel();
}

void StartScreen::StartLevel() {
  // The level number doubles as the scene index. With LEVELS at 3, a selection of 3 loads scene 3
  // if the list has one, while 0 or 4 falls back to scene 1.
  const bool unlocked = SelectedLevel >= 1 && SelectedLevel <= LEVELS && world().scenes().At(SelectedLevel);
  world().LoadScene(unlocked ? SelectedLevel : 1);
}

void StartScreen::SwitchControlMode() {
  ControlMode = ControlMode == "Mouse" ? "Touch" : "Mouse";
  Log::Info("Switched control mode to " + ControlMode);
  Preferences::SetString(PreferenceKeys::kControlMode, ControlMode);
  Preferences::Flush();
  ShowControlMode();
}

void StartScreen::ShowControlMode() {
  if (controlsText)
    controlsText->text = ControlMode == "Mouse" ? "Controls: keyboard and mouse" : "Controls: touch";
}

// Without a button or its frame the answer is false, so a new touch anywhere starts the level.
bool StartScreen::OnControlsButton(Vector2 point) const {
  const RectFrame* frame = controls ? controls->gameObject().GetComponent<RectFrame>() : nullptr;
  return frame && frame->ScreenRect().Contains(point);
}

}  // namespace shamble
