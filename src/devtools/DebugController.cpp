#include "devtools/DebugController.h"

#include <algorithm>

#include "menus/MainMenu.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiStyle.h"
#include "platform/input/Input.h"
#include "state/GameState.h"

namespace shamble {

void DebugController::OnCreate() {
  mainMenu = world().FindFirst<MainMenu>();
  if (!mainMenu) Log::Error("MainMenu instance not found in the scene.");
  // The commands keep only the handle: run after the menu is gone, they find it empty.
  Ref<MainMenu> menu = mainMenu;
  Game().console.QUZM = std::make_shared<DebugCommand>(
      "quzm", "Adds 1,000$ to the player.", "QUZM",
      [menu] {
        if (MainMenu* m = menu.Get()) m->AddMoney(1000);
      },
      [menu] {
        return menu.Get() ? "quzm: 1000 money added, " + std::to_string(Game().mainMenu.MONEY) + " in all"
                          : std::string("quzm: no main menu here; no money added");
      });
  Game().console.MARBLEKNOT = std::make_shared<DebugCommand>(
      "marbleknot", "Unlocks all levels.", "MARBLEKNOT",
      [menu] {
        if (MainMenu* m = menu.Get()) m->UnlockAllLevels();
      },
      [menu] {
        return menu.Get() ? "marbleknot: all " + std::to_string(Game().mainMenu.LEVELS) + " levels unlocked"
                          : std::string("marbleknot: no main menu here; nothing unlocked");
      });
  commandList = {Game().console.QUZM, Game().console.MARBLEKNOT};
  Input::BindAction(kToggleAction, {Key::F1});
  Input::BindAction(kSubmitAction, {Key::Return, Key::KeypadEnter});
  toggleHandler = Input::AddActionHandler(kToggleAction, [this] { OnToggleDebug(); });
  submitHandler = Input::AddActionHandler(kSubmitAction, [this] { OnReturn(); });
  Game().console.consoleOpen = false;
}

void DebugController::OnDestroy() {
  if (toggleHandler) Input::RemoveActionHandler(toggleHandler);
  if (submitHandler) Input::RemoveActionHandler(submitHandler);
  toggleHandler = submitHandler = 0;
  if (Game().console.consoleOpen) Input::TakeKeys(false);
  Game().console.consoleOpen = false;
}

void DebugController::OnToggleDebug() {
  showConsole = !showConsole;
  Game().console.consoleOpen = showConsole;
  // "marbleknot" typed on the settings screen must not also press M there.
  Input::TakeKeys(showConsole);
}

void DebugController::OnReturn() {
  // The submit handler stays registered while the console is closed, so this keeps a Return meant
  // for something else from running a command.
  if (!showConsole) return;
  HandleInput();
  input.clear();
}

void DebugController::HandleInput() {
  bool echoed = false;
  for (const auto& command : commandList) {
    if (!command || input.find(command->commandId()) == std::string::npos) continue;
    if (!echoed) Say("> " + input);
    echoed = true;
    command->Invoke();
    const std::string report = command->Report();
    Log::Info("Console: " + report);
    Say(report);
  }
}

void DebugController::Say(std::string line) {
  said_.push_back(std::move(line));
  if (said_.size() > kShownLines) said_.erase(said_.begin());
}

void DebugController::OnGui() {
  if (!showConsole) return;
  const float width = static_cast<float>(Input::ScreenWidth());
  constexpr float kLine = 22.0f;
  constexpr float kFont = 15.0f;
  // Nothing overlaps (the GUI pass stacks its controls in no promised order): the prompt, the
  // field beside it, and under them each line on a dark strip as wide as its text, so the lines
  // read from the left over whatever the menu shows there.
  GuiStyle dark;
  dark.background = dark.hoverBackground = dark.activeBackground = {0.05f, 0.06f, 0.08f, 0.9f};
  dark.fontSize = kFont;
  Gui::Box({0.0f, 0.0f, 26.0f, 30.0f}, ">", dark);
  for (size_t i = 0; i < said_.size(); ++i) {
    const float textWidth = 0.6f * kFont * static_cast<float>(said_[i].size()) + 16.0f;
    Gui::Box({0.0f, 30.0f + kLine * static_cast<float>(i), std::min(width, textWidth), kLine}, said_[i],
             dark);
  }
  Gui::TextField({26.0f, 5.0f, width - 36.0f, 20.0f}, input);
}

}  // namespace shamble
