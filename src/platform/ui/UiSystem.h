#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/UiDrawData.h"

namespace shamble {

class Dropdown;
class Label;
struct UiPlacement;
class GameObject;
class Selectable;
class World;

// The per-frame work of the UI widgets: layout with its size-change notifications, pointer
// routing from the mouse and the touches, and the list of what to draw.
//
// Routing: a click is a press and a release over the same widget, by the left mouse button or by
// one finger. The widget under a point is found top-most first: canvases by sort order (equal
// orders by creation), inside a canvas later in the hierarchy on top (children over their parent,
// later siblings over earlier ones). The top-most object that catches the pointer (an enabled Image
// with raycastTarget, or a Button, Toggle or Dropdown) decides: the nearest such widget at or above
// it takes the click; an image with no widget above it swallows it.
class UiSystem {
 public:
  // Once a frame, after input and before Tick: lays out, then routes this frame's presses and
  // releases (so click listeners run before the frame's ticks).
  void Update(World& world);
  // At render time, after LateTick: lays out again and lists the canvases' draw items.
  const std::vector<UiCanvasDraw>& Draw(World& world);
  // Resolves every active frame; frames whose size changed since the last layout are notified
  // afterwards, and their listeners' own changes are laid out (and notified) in the same call.
  void Layout(World& world);
  // The widget a press at `point` (pixels from the bottom-left) would reach, or null.
  Selectable* WidgetAt(World& world, Vector2 point) const;

 private:
  struct Hit {
    Ref<Selectable> widget;  // empty: nothing, or swallowed by an image
    int row = -1;            // a row of the open dropdown's list
    bool outsideList = false;
  };
  struct Press {
    int pointer;  // kMouse or a finger id
    Hit hit;
  };
  static constexpr int kMouse = -1;

  Hit HitAt(World& world, Vector2 point) const;
  void PressAt(World& world, int pointer, Vector2 point);
  void ReleaseAt(World& world, int pointer, Vector2 point);
  bool Pressed(int pointer) const;
  void Drop(int pointer);
  void RoutePointers(World& world);

  std::vector<Press> presses_;
  std::vector<UiCanvasDraw> draw_;
};

// What a label draws: its text in its frame on the screen, at its size times the frames' scale.
UiText LabelText(const Label& label);
UiText LabelText(const Label& label, const UiPlacement& placement);

// The first expanded dropdown whose object is active, or null.
Dropdown* OpenDropdown(World& world);

}  // namespace shamble
