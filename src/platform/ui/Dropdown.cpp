/*
 * Keeps the selected index inside the options and the caption in step with it.
 */
#include "platform/ui/Dropdown.h"

namespace shamble {

int Dropdown::Clamped(int index) const {
  if (options.empty() || index < 0) return 0;
  int last = static_cast<int>(options.size()) - 1;
  return index > last ? last : index;
}

void Dropdown::SetValue(int index) {
  int clamped = Clamped(index);
  // Compared after clamping: with 3 options and 2 selected, asking for 7 gives 2 and notifies
  // nobody.
  if (clamped == value_) return;
  SetValueWithoutNotify(clamped);
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Clamped(index);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Label* caption = captionText.Get();
  if (!caption) return;
  size_t index = static_cast<size_t>(value_);
  caption->text = index < options.size() ? options[index] : std::string();
}

}  // namespace shamble
