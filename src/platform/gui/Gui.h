#pragma once

#include <string>
#include <string_view>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/gui/GuiStyle.h"

namespace shamble {

// A rectangle of the GUI pass: pixels from the top-left corner of the screen.
struct GuiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// The controls of the GUI pass, called from OnGui hooks. Outside an open GUI frame they draw
// nothing and report nothing (after one error line).
class Gui {
 public:
  // True in the frame the left button (or a finger) is let go over the button after pressing it
  // there: once per press, never while it is held. An empty caption draws no text.
  static bool Button(GuiRect rect, const GuiStyle& style, std::string_view caption = {});
  static bool Button(GuiRect rect, const GuiStyleRef& style, std::string_view caption = {}) {
    return Button(rect, GuiStyles::Get(style), caption);
  }
  // A filled rectangle with an optional text centred at its top; it lets the pointer through.
  static void Box(GuiRect rect, std::string_view text = {}, const GuiStyle& style = GuiStyle{});
  // A single-line field editing `text` in place; true when this call changed it. The field holds
  // the keyboard whenever no other control is being pressed: from the frame after it first shows,
  // again after Return or Escape let it go, and after a click elsewhere. Code may replace `text` at
  // any time; the field shows the new string from the next frame.
  static bool TextField(GuiRect rect, std::string& text, const GuiStyle& style = GuiStyle{});
  // Multiplies the backgrounds of the controls drawn after it in this frame; each frame starts
  // with white (no tint).
  static void SetBackgroundColor(Color tint);
  static Color backgroundColor();
};

}  // namespace shamble
