#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectFrame.h"

namespace shamble {

// Lays a panel's rows out, from its top-left corner, in as few columns as the screen's height
// needs (a phone held across shows the graphics panel in two), puts the footer (Back) under the
// first column and sizes the panel round it all. Runs every frame, so it follows the screen.
// The rows and the footer keep their own width and height; positions are in the panel's pixels.
class PanelColumns : public Component {
 public:
  std::vector<Ref<RectFrame>> rows;
  Ref<RectFrame> footer;
  float top = 60.0f;           // from the panel's top to the first row (the title's room)
  float step = 50.0f;          // from one row's top to the next
  float margin = 16.0f;        // round the columns, and between them
  float columnWidth = 348.0f;  // a row's width
  float screenMargin = 16.0f;  // kept free round the panel on the screen

  void OnCreate() override;
  void LateTick() override;
  // The columns the current screen gets.
  int Columns() const;

 private:
  float Height(int columns) const;
};

// Lays its children (buttons) out in as few rows as keep each at least `minWidth` pixels wide,
// and grows its own frame downwards from its top so that each row is at least `minHeight`
// pixels tall: a finger's size on a phone either way up, the frame's own share on a desktop.
// The last row's buttons share its whole width.
class ButtonRows : public Component {
 public:
  float minWidth = 44.0f;
  float minHeight = 44.0f;
  float gap = 4.0f;  // pixels between buttons

  void OnCreate() override;
  void LateTick() override;

 private:
  bool designed_ = false;
  Vector2 designPosition_;
  Vector2 designSizeDelta_;
};

}  // namespace shamble
