#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/DebugCommand.h"
#include "menus/MainMenu.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "state/DebugControllerState.h"

namespace shamble {

// The developer console of the main menu: F1 opens and closes a one-line field along the top of
// the screen behind a "> " prompt, Return (or keypad Enter) runs every command whose identifier
// the line contains, and the lines under the field say what each command that ran did (a line
// that runs none says nothing). While it is open the keys typed into it reach no other part of
// the game (Input::TakeKeys).
class DebugController : public Component {
 public:
  static constexpr const char* kToggleAction = "ToggleDebug";
  static constexpr const char* kSubmitAction = "Return";

  std::vector<std::shared_ptr<DebugCommand>> commandList;

  void OnCreate() override;
  void OnDestroy() override;
  void OnGui() override;
  void OnToggleDebug();
  void OnReturn();
  void HandleInput();

  bool open() const { return showConsole; }
  // What the console says under its field, oldest first (at most kShownLines).
  const std::vector<std::string>& said() const { return said_; }
  static constexpr size_t kShownLines = 4;
  const std::string& typed() const { return input; }
  void SetTyped(std::string text) { input = std::move(text); }

 private:
  void Say(std::string line);

  bool showConsole = false;
  std::vector<std::string> said_;
  std::string input;
  // A handle, not a pointer: the commands are class-wide and outlive this scene's menu.
  Ref<MainMenu> mainMenu;
  int toggleHandler = 0;
  int submitHandler = 0;
};

}  // namespace shamble
