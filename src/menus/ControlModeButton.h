#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace shamble {

// On a UI button in the main menu: its clicks switch between touch and keyboard-and-mouse play
// (MainMenu.SwitchControlMode), and its caption shows the mode in force.
class ControlModeButton : public Component {
 public:
  Ref<Label> caption;
  std::string touchText = "Controls: touch";
  std::string mouseText = "Controls: keyboard and mouse";

  void OnCreate() override;
  void LateTick() override;
  void Switch();
};

}  // namespace shamble
