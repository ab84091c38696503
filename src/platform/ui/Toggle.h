#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace shamble {

class TypeRegistry;

// An on/off switch; a click flips it. The graphic (a check mark), when set, is shown exactly
// while the toggle is on.
class Toggle : public Selectable {
 public:
  Ref<Image> graphic;
  // Called with the new state, once per change; setting the state it already has calls nothing.
  Listeners<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void Click() override;
  void OnCreate() override;

 private:
  friend void RegisterUiTypes(TypeRegistry& registry);
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace shamble
