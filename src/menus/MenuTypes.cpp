/*
 * Makes the menus' components and their shared state known to the type registry under text names.
 * RegisterMenuTypes is the single way in: it sets the GUI style of the main menu's buttons, then
 * runs one helper for each group of types. Add names a component class and Field ties a text key
 * to one of its members, while Static and StaticEnum do the same for values held in the game
 * state. The strings are keys of their own, so renaming a C++ member needs a new member pointer
 * here but no new key.
 */
#include "menus/MenuTypes.h"

#include "menus/BackgroundMusicController.h"
#include "menus/ControlModeButton.h"
#include "menus/DifficultyButton.h"
#include "menus/DifficultyUIManager.h"
#include "menus/FadeManager.h"
#include "menus/GameManager.h"
#include "menus/LanguageSelector.h"
#include "menus/LevelOutcomeBanner.h"
#include "menus/MainMenu.h"
#include "menus/MenuFocus.h"
#include "menus/MenuPointer.h"
#include "menus/MenuTextSize.h"
#include "menus/QuitGameOnEscape.h"
#include "menus/SceneController.h"
#include "menus/SceneLoader.h"
#include "menus/TextMeshManager.h"
#include "menus/TextMeshToggle.h"
#include "platform/data/TypeRegistry.h"
#include "platform/gui/GuiStyle.h"
#include "state/ControlMode.h"
#include "state/GameManagerState.h"
#include "state/GameState.h"
#include "state/LastLevelState.h"
#include "state/MainMenuState.h"
#include "state/SceneControllerState.h"

namespace shamble {

namespace {

// The main menu's buttons lie over its pictures: clear at rest, a light veil under the pointer
// and while pressed, so a player sees what the finger or the mouse is on.
void AddMenuStyles() {
  // Starts from the default GuiStyle and replaces only the three backgrounds; whatever else a
  // style holds keeps its default.
  GuiStyle lite;
  lite.background = {1.0f, 1.0f, 1.0f, 0.0f};
  // The veils are white and differ only in alpha, 0.08 under the pointer and 0.18 while pressed,
  // so a press stays distinguishable from hovering.
  lite.hoverBackground = {1.0f, 1.0f, 1.0f, 0.08f};
  lite.activeBackground = {1.0f, 1.0f, 1.0f, 0.18f};
  // The style is filed under its name in GuiStyles, not in the registry handed to
  // RegisterMenuTypes.
  GuiStyles::Set("Lite", lite);
}

void RegisterMainMenu(TypeRegistry& r) {
  r.Add<LevelOutcomeBanner>("LevelOutcomeBanner")
      .Field("banner", &LevelOutcomeBanner::banner)
      .Field("text", &LevelOutcomeBanner::text)
      .Field("seconds", &LevelOutcomeBanner::seconds);
  // Keys here differ by case alone: "s1" to "s3" and "S1" to "S5" are separate members, as are
  // "select", "select2" and "selected", so a key must be spelled exactly. The private members,
  // such as the page numbers and the reset countdown, have no key and start from their
  // initialisers in the class.
  r.Add<MainMenu>("MainMenu")
      .Field("joy", &MainMenu::joy)
      .Field("vol", &MainMenu::vol)
      .Field("slide", &MainMenu::slide)
      .Field("canvas1", &MainMenu::canvas1)
      .Field("canvas2", &MainMenu::canvas2)
      .Field("canvas3", &MainMenu::canvas3)
      .Field("s1", &MainMenu::s1)
      .Field("s2", &MainMenu::s2)
      .Field("s3", &MainMenu::s3)
      .Field("selected", &MainMenu::selected)
      .Field("lines", &MainMenu::lines)
      .Field("moneytext", &MainMenu::moneytext)
      .Field("select", &MainMenu::select)
      .Field("select2", &MainMenu::select2)
      .Field("S1", &MainMenu::S1)
      .Field("S2", &MainMenu::S2)
      .Field("S3", &MainMenu::S3)
      .Field("S4", &MainMenu::S4)
      .Field("S5", &MainMenu::S5)
      .Field("Name1", &MainMenu::Name1)
      .Field("Name2", &MainMenu::Name2)
      .Field("Name3", &MainMenu::Name3)
      .Field("Name4", &MainMenu::Name4)
      .Field("Name5", &MainMenu::Name5)
      .Field("Price1", &MainMenu::Price1)
      .Field("Price2", &MainMenu::Price2)
      .Field("Price3", &MainMenu::Price3)
      .Field("Price4", &MainMenu::Price4)
      .Field("Price5", &MainMenu::Price5)
      .Field("Stats1", &MainMenu::Stats1)
      .Field("Stats2", &MainMenu::Stats2)
      .Field("Stats3", &MainMenu::Stats3)
      .Field("Stats4", &MainMenu::Stats4)
      .Field("Stats5", &MainMenu::Stats5)
      .Field("GunSprites", &MainMenu::GunSprites)
      .Field("LevelSprites", &MainMenu::LevelSprites)
      .Field("Lite", &MainMenu::Lite)
      .Field("helpPanel", &MainMenu::helpPanel)
      .Field("volumeValue", &MainMenu::volumeValue)
      .Field("joystickValue", &MainMenu::joystickValue)
      .Field("resetLabel", &MainMenu::resetLabel);
  // Size is a percentage of the screen's shorter side, not a font size. The default 4 on a 1280 by
  // 720 screen gives 4 * 720 / 100 = 28 after integer division, and MenuTextSize never goes below
  // 8.
  r.Add<MenuTextSize>("MenuTextSize").Field("Size", &MenuTextSize::Size);
  // Only the frame has a key. Which control has the focus is found out at run time, and each
  // MenuFocus starts without one.
  r.Add<MenuFocus>("MenuFocus").Field("frame", &MenuFocus::frame);
  // The focused control's name sits in the game state, so it is registered as a static rather than
  // as a field of MenuFocus. MenuFocus::Focus writes it, and creating or destroying a MenuFocus
  // clears it.
  r.Static("MenuFocus.focused", GameField(&GameState::menuFocus, &MenuFocusState::focused));
  r.Add<ControlModeButton>("ControlModeButton")
      .Field("caption", &ControlModeButton::caption)
      .Field("touchText", &ControlModeButton::touchText)
      .Field("mouseText", &ControlModeButton::mouseText);
}

// Types added without a Field call are registered by name alone. They still need their line here,
// as that is what ties the name to the class.
void RegisterFlow(TypeRegistry& r) {
  r.Add<SceneController>("SceneController");
  r.Add<SceneLoader>("SceneLoader").Field("sceneName", &SceneLoader::sceneName);
  r.Add<FadeManager>("FadeManager")
      .Field("fadeImage", &FadeManager::fadeImage)
      .Field("fadeDuration", &FadeManager::fadeDuration);
  r.Add<QuitGameOnEscape>("QuitGameOnEscape");
  r.Add<MenuPointer>("MenuPointer");
  r.Add<BackgroundMusicController>("BackgroundMusicController");
}

// The two text mesh types each have a "feedbackText" key of their own. Keys belong to the type
// they are chained to, so the same word may serve in several types.
void RegisterLanguage(TypeRegistry& r) {
  r.Add<LanguageSelector>("LanguageSelector")
      .Field("leftButton", &LanguageSelector::leftButton)
      .Field("rightButton", &LanguageSelector::rightButton)
      .Field("mainMenuButton", &LanguageSelector::mainMenuButton)
      .Field("languageText", &LanguageSelector::languageText)
      .Field("localizedText", &LanguageSelector::localizedText);
  r.Add<TextMeshManager>("TextMeshManager")
      .Field("feedbackText", &TextMeshManager::feedbackText)
      .Field("storylinesAppear", &TextMeshManager::storylinesAppear)
      .Field("storylinesDisappear", &TextMeshManager::storylinesDisappear);
  r.Add<TextMeshToggle>("TextMeshToggle").Field("feedbackText", &TextMeshToggle::feedbackText);
}

// GameManager gets no fields here; the chosen difficulty and the damage multiplier are values of
// the game state and are listed in RegisterStatics.
void RegisterDifficulty(TypeRegistry& r) {
  r.Add<GameManager>("GameManager");
  r.Add<DifficultyUIManager>("DifficultyUIManager")
      .Field("difficultyText", &DifficultyUIManager::difficultyText)
      .Field("chosenColor", &DifficultyUIManager::chosenColor)
      .Field("otherColor", &DifficultyUIManager::otherColor);
  r.Add<DifficultyButton>("DifficultyButton").Field("difficulty", &DifficultyButton::difficulty);
}

// The menu's progress and settings, the difficulty, the once-a-run language screen and how the
// last level ended. SceneController.instance has no text form; it is not listed.
void RegisterStatics(TypeRegistry& r) {
  // GameField takes two member pointers: the part of GameState, then the value inside that part.
  // "MainMenu.MONEY" thus leads to the MONEY value in the game state's mainMenu part, although the
  // key reads like a static member of the MainMenu class.
  r.Static("LevelOutcomeBanner.told", GameField(&GameState::outcomeBanner, &LevelOutcomeBannerState::told));
  r.Static("MainMenu.MONEY", GameField(&GameState::mainMenu, &MainMenuState::MONEY));
  r.Static("MainMenu.LEVELS", GameField(&GameState::mainMenu, &MainMenuState::LEVELS));
  r.Static("MainMenu.volume", GameField(&GameState::mainMenu, &MainMenuState::volume));
  r.Static("MainMenu.joystickSize", GameField(&GameState::mainMenu, &MainMenuState::joystickSize));
  // An enum is registered with a table pairing names with values. This one is copied from
  // kControlModeNames, so a mode added to that list is picked up here without a change.
  r.StaticEnum("MainMenu.ControlMode", GameField(&GameState::mainMenu, &MainMenuState::ControlMode),
               EnumNames<ControlMode>(kControlModeNames.begin(), kControlModeNames.end()));
  r.Static("MainMenu.controlModeChosen", GameField(&GameState::mainMenu, &MainMenuState::controlModeChosen));
  r.Static("MainMenu.SelectedLevel", GameField(&GameState::mainMenu, &MainMenuState::SelectedLevel));
  // This table is written out by hand, so a new difficulty needs a row here as well as in the
  // enum.
  r.StaticEnum("GameManager.CurrentDifficulty",
               GameField(&GameState::gameManager, &GameManagerState::CurrentDifficulty),
               {{"Easy", Difficulty::Easy}, {"Normal", Difficulty::Normal}, {"Hard", Difficulty::Hard}});
  // The multiplier is registered as a value of its own; nothing in this registration derives it
  // from the difficulty.
  r.Static("GameManager.DamageMultiplier",
           GameField(&GameState::gameManager, &GameManagerState::DamageMultiplier));
  r.Static("SceneController.hasVisitedLanguages",
           GameField(&GameState::sceneController, &SceneControllerState::hasVisitedLanguages));
  // Also a handwritten table: an outcome added to LevelOutcome has no name here until it gets a
  // row.
  r.StaticEnum("LastLevel.outcome", GameField(&GameState::lastLevel, &LastLevelState::outcome),
               {{"None", LevelOutcome::None},
                {"Finished", LevelOutcome::Finished},
                {"Died", LevelOutcome::Died},
                {"Escaped", LevelOutcome::Escaped}});
  r.Static("LastLevel.level", GameField(&GameState::lastLevel, &LastLevelState::level));
  // Mind the prefix: the serial belongs to the separate lastLevelOutcome part of the game state,
  // while the neighbouring "LastLevel" keys read from lastLevel.
  r.Static("LastLevelOutcome.serial",
           GameField(&GameState::lastLevelOutcome, &LastLevelOutcomeState::serial));
  r.Static("LastLevel.moneyGained", GameField(&GameState::lastLevel, &LastLevelState::moneyGained));
  r.Static("LastLevel.levelUnlocked", GameField(&GameState::lastLevel, &LastLevelState::levelUnlocked));
}

}  // namespace

// A new menu component needs its header included above and an Add in one of these helpers. The
// helpers are local to this source, so a new one also has to be called here to take effect.
// AddMenuStyles takes no registry: a call with a second registry simply sets the same style again.
void RegisterMenuTypes(TypeRegistry& registry) {
  AddMenuStyles();
  RegisterStatics(registry);
  RegisterMainMenu(registry);
  RegisterFlow(registry);
  RegisterLanguage(registry);
  RegisterDifficulty(registry);
}

}  // namespace shamble
