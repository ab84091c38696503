#pragma once

#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/locale/TextReceiver.h"

namespace shamble {

// Where the lines of a label sit in its frame.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A UTF-8 text in its frame. The renderer shapes and draws the glyphs; the label only says what,
// in which font and size, and where.
class Label : public Component, public TextReceiver {
 public:
  // A LocalizedLabel on the same object delivers its texts here.
  void ReceiveText(const std::string& delivered) override { text = delivered; }

  std::string text;
  FontRef font;           // empty: the renderer's default font
  int32_t fontSize = 14;  // pixels, before the frame's scale
  Color color = Color::Black();
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;  // break lines at the frame's width; otherwise they run past it
};

}  // namespace shamble
