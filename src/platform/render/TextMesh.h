#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/locale/TextReceiver.h"
#include "platform/ui/TextAnchor.h"

namespace shamble {

// A text drawn in the level. One line is `characterSize` × `fontSize` / 10 world units high
// (times the object's scale), so a character size of 0 hides it. Lines break at '\n'.
class TextMesh : public Component, public TextReceiver {
 public:
  // A LocalizedLabel on the same object delivers its texts here.
  void ReceiveText(const std::string& delivered) override { text = delivered; }

  std::string text;
  float characterSize = 1.0f;
  int32_t fontSize = 40;
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  FontRef font;  // empty: the default font (DejaVu Sans)
  int32_t sortingOrder = 0;
  bool lit = true;  // darkened by the scene's lights, like sprites

  float LineHeight() const { return characterSize * static_cast<float>(fontSize) * 0.1f; }
};

}  // namespace shamble
