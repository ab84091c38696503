#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/UiRect.h"
#include "state/ControlMode.h"

namespace shamble {

// How the level is played just now: touch (the plates are the controls), keys and mouse (the
// plates would only hide the level), or a gamepad playing through the touch zones.
enum class HudMode { Touch, Mouse, Gamepad };

// Mouse control mode is keys and mouse whatever is plugged in; in Touch mode a connected pad
// makes it the pad's.
HudMode CurrentHudMode();
// The control mode that fits the device: Touch where a finger or a pad (through touch's
// auto-aim) can play, Mouse where only keys and a mouse can.
ControlMode DeviceControlMode();
// The mode the game offers until the player switches: the device's, then the player's choice
// for the rest of the run.
void FollowDeviceControlMode();

// Where the HUD's parts go on a screen of `width` x `height` pixels (from the bottom-left).
struct HudArrangement {
  bool plates = true;      // the joystick, the zoom plates, the buttons' backgrounds and rims
  bool padLabels = false;  // the pad's button beside each gauge
  // The four action gauges: in touch mode their zones (which the game reads from the touches
  // themselves, so they stay); otherwise a compact row of squares in the lower-right corner.
  UiRect fire, reload, turret, mine;
  UiRect health;  // the health bar, top left (right of the zoom plates in touch mode)
  UiRect weapon;  // magazine over reserve, below it
  std::array<UiRect, 3> passes;
  UiRect modeText;  // the control mode and the key that switches it
  UiRect minimap;   // the minimap's square as MinimapFollow puts it (size 0.3, margin 0.02)
  // The exit's count of the enemies left, under the minimap (an exit at the upper right of the
  // view would put its own count beneath the map), and the frame-time overlay under the gauges.
  UiRect remaining;
  UiRect frameTime;
  UiRect pause;  // the pause button (PauseScreen draws it): a thumb's square where no control is
};
HudArrangement ArrangeHud(HudMode mode, float width, float height, float joystickSize);
// Whether two of the HUD's rectangles share any area (touching edges do not count).
bool Overlaps(const UiRect& a, const UiRect& b);

// Lays the HUD out for the control mode in force and the screen, and switches the mode with M.
// The gauges stay in every mode; the touch plates show only when touch plays. Nothing here
// catches the pointer, so a click or a tap reaches the game wherever a plate is or was.
class HudLayout : public Component {
 public:
  Ref<RectFrame> joystick;
  Ref<RectFrame> fire;
  Ref<RectFrame> reload;
  Ref<RectFrame> turret;
  Ref<RectFrame> mine;
  Ref<RectFrame> zoomIn;
  Ref<RectFrame> zoomOut;
  Ref<RectFrame> health;
  Ref<RectFrame> weapon;
  Ref<RectFrame> pass1;
  Ref<RectFrame> pass2;
  Ref<RectFrame> pass3;
  Ref<Label> modeText;
  Ref<RectFrame> remaining;

  // A part left unset is the HUD's child of the template's name ("Joystick", "Fire", ...,
  // "Pass3", the label "Mode"), so a HUD built without the template (the level editor's) is
  // laid out alike.
  void OnCreate() override;
  void Tick() override;
  void LateTick() override;
  // Touch <-> Mouse (M in a level, the menu's and the pause screen's switches), kept for the rest
  // of the run; the one place the mode is switched.
  static void SwitchControlMode();

 private:
  void FindParts();
  void Apply();

  struct Anchoring {
    Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  };
  std::array<Anchoring, 4> touchFrames_{};  // fire, reload, turret, mine as the template has them
  bool applied_ = false;
  HudMode mode_ = HudMode::Touch;
  int width_ = 0;
  int height_ = 0;
  float joystickSize_ = 0.0f;
};

}  // namespace shamble
