#pragma once

#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace shamble {

// How a GUI-pass control looks. Backgrounds are multiplied by the background tint in force.
struct GuiStyle {
  Color background{0.26f, 0.59f, 0.98f, 0.40f};
  Color hoverBackground{0.26f, 0.59f, 0.98f, 1.00f};
  Color activeBackground{0.06f, 0.53f, 0.98f, 1.00f};
  Color textColor = Color::White();
  float fontSize = 13.0f;       // pixels
  Vector2 padding{4.0f, 3.0f};  // between the control's edge and its text

  bool operator==(const GuiStyle&) const = default;
};

// The named styles that scenes refer to ("style:Lite"). An unknown name is a warning line (once
// per name) and reads as the default style.
class GuiStyles {
 public:
  static void Set(const std::string& name, const GuiStyle& style);
  static const GuiStyle& Get(const GuiStyleRef& ref);
  static void Clear();
};

}  // namespace shamble
