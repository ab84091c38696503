#pragma once

#include "platform/core/Component.h"
#include "platform/gui/Gui.h"
#include "platform/ui/UiRect.h"
#include "state/GameState.h"

namespace shamble {

// The level's pause. Tab, the pad's Start or the HUD's pause button open it and close it again;
// the game pauses by itself in the frame the window loses the focus (or the web page is hidden).
// While it is open the level's time stands still and its controls read nothing; the screen
// offers Resume, the volume, the control mode and Leave level, which leaves as Escape does,
// storing nothing. Escape leaves at once, paused or not.
class PauseScreen : public Component {
 public:
  // Some level's pause is open now: the player's controls and the editor read no input.
  static bool IsOpen() { return Game().pause.open; }
  // Where the HUD's pause button is for the control mode in force (from the bottom-left).
  static UiRect ButtonRect();

  void Tick() override;
  void LateTick() override;
  void OnGui() override;
  void OnDisable() override;

  void Show();
  void Resume();
  void Leave();
  void ChangeVolume(float by);
  void SwitchControlMode();

 private:
  // Closed: two bars on a plate, where the HUD leaves room for it; a press opens the screen.
  void DrawPauseButton(const GuiRect& button);
  bool mine_ = false;           // this screen opened it
  bool padPointerWas_ = false;  // the pad's menu pointer before the pause took it
};

}  // namespace shamble
