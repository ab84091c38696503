#include "menus/MenuTypes.h"

#include "menus/StartScreen.h"
#include "platform/data/TypeRegistry.h"
#include "state/MainMenuState.h"

namespace shamble {

void RegisterMenuTypes(TypeRegistry& registry) {
  registry.Static("MainMenu.MONEY", &MainMenuState::MONEY);
  registry.Static("MainMenu.LEVELS", &MainMenuState::LEVELS);
  registry.Static("MainMenu.volume", &MainMenuState::volume);
  registry.Static("MainMenu.joystickSize", &MainMenuState::joystickSize);
  registry.Static("MainMenu.ControlMode", &MainMenuState::ControlMode);
  registry.Static("MainMenu.SelectedLevel", &MainMenuState::SelectedLevel);
  registry.Add<StartScreen>("StartScreen")
      .Field("moneyText", &StartScreen::moneyText)
      .Field("levelsText", &StartScreen::levelsText)
      .Field("play", &StartScreen::play)
      .Field("controls", &StartScreen::controls)
      .Field("controlsText", &StartScreen::controlsText);
}

}  // namespace shamble
