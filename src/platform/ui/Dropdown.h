#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace shamble {

class TypeRegistry;

// A choice of one option. A click opens the list of options below the widget's frame (one row of
// the frame's height each, over every canvas); a click on a row selects it, a click anywhere else
// closes the list.
class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  Ref<Label> captionText;  // shows the selected option, when set
  Color listColor = Color::White();
  // Called with the new index, once per change; selecting the current option calls nothing.
  Listeners<int> onValueChanged;

  int value() const { return value_; }
  // Clamped to the options; with none, 0.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // After changing the options: the caption shows the selected one again.
  void RefreshShownValue();

  bool expanded() const { return expanded_; }
  void Show() { expanded_ = true; }
  void Hide() { expanded_ = false; }
  void Click() override {
    if (interactable) expanded_ = !expanded_;
  }
  void OnCreate() override { RefreshShownValue(); }

 private:
  friend void RegisterUiTypes(TypeRegistry& registry);
  int Clamped(int index) const;
  int32_t value_ = 0;
  bool expanded_ = false;
};

}  // namespace shamble
