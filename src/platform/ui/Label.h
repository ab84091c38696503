#pragma once

#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/locale/TextReceiver.h"
#include "platform/ui/TextAnchor.h"

namespace shamble {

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
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // break lines at the frame's width; otherwise they run past it
};

}  // namespace shamble
