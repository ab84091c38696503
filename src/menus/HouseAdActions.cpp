/*
 * Turns an ad button's action word into a scene load or a press in the main menu. Where the scene
 * has a MainMenu, its own handlers are used, which brings Play's scene check and the tab's click
 * sound; elsewhere the scene is loaded directly.
 */
#include "menus/HouseAdActions.h"

#include "menus/MainMenu.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/SceneNames.h"

namespace shamble {

namespace {

// The gun shop is the menu's second screen.
constexpr int32_t kShopScreen = 2;

}  // namespace

bool FollowHouseAdAction(World& world, const std::string& action) {
  MainMenu* menu = world.FindFirst<MainMenu>();
  if (action == "customise") {
    world.LoadScene(SceneNames::kCustomise);
  } else if (action == "play") {
    if (menu) {
      menu->PressPlay();
    } else {
      // Level numbers double as scene indices, so level 3 loads scene 3, as in MainMenu's
      // SceneOfLevel.
      world.LoadScene(Game().mainMenu.SelectedLevel);
    }
  } else if (action == "shop") {
    if (menu) {
      menu->PressTab(kShopScreen);
    } else {
      world.LoadScene(SceneNames::kMainMenuIndex);  // the main menu, which opens on the shop
    }
  } else {
    Log::Warning("House ad: the button's action \"" + action + "\" goes nowhere (customise, play or shop)");
    return false;
  }
  Log::Info("House ad: the button goes to " + action);
  return true;
}

}  // namespace shamble
