#include "menus/StartScreen.h"

#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/store/Preferences.h"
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
}

void StartScreen::Tick() {
  bool tapped = false;
  for (int i = 0; i < Input::TouchCount(); ++i)
    tapped = tapped || Input::GetTouch(i).phase == TouchPhase::Began;
  if (tapped || Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space)) StartLevel();
}

void StartScreen::StartLevel() {
  const bool unlocked = SelectedLevel >= 1 && SelectedLevel <= LEVELS && world().scenes().At(SelectedLevel);
  world().LoadScene(unlocked ? SelectedLevel : 1);
}

}  // namespace shamble
