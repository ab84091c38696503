/*
 * Drives the console: creation builds the commands and hooks two input actions, one that flips the
 * field's visibility and one that runs the typed line. Drawing and submitting share that line,
 * which is cleared after each submit, whether or not a command matched.
 */
#include "devtools/DebugController.h"

#include "menus/MainMenu.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace shamble {

void DebugController::OnCreate() {
  mainMenu = world().FindObjectOfType<MainMenu>();
  if (!mainMenu) Log::Error("MainMenu instance not found in the scene.");
  // The commands keep only the handle: run after the menu is gone, they find it empty.
  Ref<MainMenu> menu = mainMenu;
  QUZM = std::make_shared<DebugCommand>("quzm", "Adds 1,000$ to the player.", "QUZM", [menu] {
    if (MainMenu* m = menu.Get()) m->AddMoney(1000);
  });
  MARBLEKNOT = std::make_shared<DebugCommand>("marbleknot", "Unlocks all levels.", "MARBLEKNOT", [menu] {
    if (MainMenu* m = menu.Get()) m->UnlockAllLevels();
  });
  commandList = {QUZM, MARBLEKNOT};
  Input::BindAction(kToggleAction, {Key::F1});
  Input::BindAction(kSubmitAction, {Key::Return, Key::KeypadEnter});
  toggleHandler = Input::AddActionHandler(kToggleAction, [this] { OnToggleDebug(); });
  submitHandler = Input::AddActionHandler(kSubmitAction, [this] { OnReturn(); });
  consoleOpen = false;
}

void DebugController::OnDestroy() {
  // The handlers capture `this`, so they must go before the component does. Zeroed ids make a
  // second call skip the removal.
  if (toggleHandler) Input::RemoveActionHandler(toggleHandler);
  if (submitHandler) Input::RemoveActionHandler(submitHandler);
  toggleHandler = submitHandler = 0;
  consoleOpen = false;
}

void DebugController::OnToggleDebug() {
  showConsole = !showConsole;
  consoleOpen = showConsole;
}

void DebugController::OnReturn() {
  // The submit handler stays registered while the console is closed, so this keeps a Return meant
  // for something else from running a command.
  if (!showConsole) return;
  HandleInput();
  input.clear();
}

void DebugController::HandleInput() {
  for (const auto& command : commandList) {
    // A case-sensitive substring test: "quzm marbleknot" runs both commands in list order, "QUZM"
    // runs neither.
    if (command && input.find(command->commandId()) != std::string::npos) command->Invoke();
  }
}

void DebugController::OnGui() {
  if (!showConsole) return;
  const float width = static_cast<float>(Input::ScreenWidth());
  Gui::Box({0.0f, 0.0f, width, 30.0f});
  Gui::SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
  Gui::TextField({10.0f, 5.0f, width - 20.0f, 20.0f}, input);
}

}  // namespace shamble
