#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace shamble {

class TypeRegistry;

// The demo scene's class-wide state, so runs can be steered with --set and read in the dump.
struct DemoState {
  float speed = 2.0f;           // world units a second
  int32_t keyPresses = 0;       // movement keys pressed since the program started
  int32_t clicks = 0;           // left mouse button presses
  int32_t touchesBegun = 0;     // touches (real, the mouse's or a gamepad's) that began
  float zoom = 6.0f;            // the camera's distance from the play plane, 3..8
  bool dark = false;            // the level in darkness, the flashlight on (L)
  int32_t effects = 0;          // screen effects switched on: bit i for key i + 1
  bool halfResolution = false;  // H
  int32_t uiClicks = 0;         // clicks on the UI panel's button
  int32_t guiClicks = 0;        // clicks on the GUI pass's button
};

// The demo's state, made on first use.
inline DemoState& Demo() {
  static DemoState state;
  return state;
}

// Walks with W/A/S/D: the demo scene stands in for the main menu until the game's scenes exist.
class DemoWalker : public Component {
 public:
  float distance = 0.0f;  // walked so far
  void Tick() override;
};

// Turns about z at a steady rate.
class DemoSpinner : public Component {
 public:
  float degreesPerSecond = 90.0f;
  void Tick() override;
};

// Keeps the camera above the walker at the zoom distance; the wheel zooms (down: farther) and X
// switches between perspective and orthographic.
class DemoCamera : public Component {
 public:
  Ref<GameObject> target;
  void LateTick() override;
};

// Puts its object under the mouse on the play plane; red while the left button is held.
class DemoCursor : public Component {
 public:
  void LateTick() override;
};

// Shows where the touches are (its children are the markers) and walks the walker with a touch
// in the joystick zone, the lower-left corner: 0.3 of the width, 0.45 of the height.
class DemoTouches : public Component {
 public:
  Ref<GameObject> walker;
  void Tick() override;
};

// Writes the demo's counters into the text mesh on its object.
class DemoStatus : public Component {
 public:
  void LateTick() override;
};

// Counts the clicks of the UI button on its object.
class DemoUiButton : public Component {
 public:
  void OnCreate() override;
};

// The UI toggle on its object starts and stops the spinner's turning.
class DemoSpinToggle : public Component {
 public:
  Ref<GameObject> spinner;
  void OnCreate() override;
};

// The dropdown on its object lists the languages and switches to the one chosen; the panel's
// localized labels follow.
class DemoLanguage : public Component {
 public:
  void OnCreate() override;
};

// A button of the GUI pass (pixels from the top-left corner) with a localized caption.
class DemoGuiButton : public Component {
 public:
  float x = 20.0f;
  float y = 266.0f;
  float width = 210.0f;
  float height = 36.0f;
  void OnGui() override;
};

// The walker's flashlight: aims at the mouse and, with the darkness (`ambient`, a Global light),
// switches with L.
class DemoFlashlight : public Component {
 public:
  Ref<GameObject> ambient;
  void LateTick() override;
};

// Plays the particle system on its object (and its children) at every left click: a muzzle
// flash.
class DemoFlash : public Component {
 public:
  void Tick() override;
};

// Keys 1 to 7 switch the screen effects of the volume on its object (motion blur, colour
// adjustments, vignette, bloom, film grain, chromatic aberration, lens distortion), 0 all of them
// at once, H half resolution and M the minimap.
class DemoEffects : public Component {
 public:
  Ref<GameObject> minimap;
  void Tick() override;

 private:
  int fullWidth = 0;  // the resolution before half was asked for
  int fullHeight = 0;
};

void RegisterDemoTypes(TypeRegistry& registry);

// Puts the demo's state back to its program-start value (a fresh DemoState).
void ResetDemoState();

}  // namespace shamble
