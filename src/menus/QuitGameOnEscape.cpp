#include "menus/QuitGameOnEscape.h"

#include "platform/input/Input.h"
#include "platform/system/Program.h"
#include "state/GameState.h"

namespace shamble {

void QuitGameOnEscape::Tick() {
  // While the console is open, Escape belongs to its text field (it reverts the edit).
  if (Input::Pressed(Key::Escape) && !Game().console.consoleOpen) QuitGame();
}

// On the web the page stays and so does the game: Escape there does nothing.
void QuitGameOnEscape::QuitGame() {
  if (Program::CanQuit()) Program::Quit();
}

}  // namespace shamble
