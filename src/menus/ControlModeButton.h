#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace shamble {

// On a UI button in the main menu: its clicks switch between touch and keyboard-and-mouse play
// (MainMenu.SwitchControlMode, which M does on every screen of the menu), and its caption shows
// the mode in force and the key, so a desktop player finds the switch at once.
class ControlModeButton : public Component {
 public:
  Ref<Label> caption;
  std::string touchText = "Controls: touch (M)";
  std::string mouseText = "Controls: keyboard and mouse (M)";

  void OnCreate() override;
  void LateTick() override;
  void Switch();

 private:
  bool keySeen_ = false;
};

}  // namespace shamble
