#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/locale/Locale.h"
#include "platform/locale/LocalizedString.h"
#include "platform/ui/Label.h"

namespace shamble {

// Shows the current difficulty's name, in the selected language, on a label.
class DifficultyUIManager : public Component {
 public:
  Ref<Label> difficultyText;
  // The difficulty buttons' colours: the one in force stands out.
  Color chosenColor{0.227f, 0.431f, 0.647f, 1.0f};  // #3A6EA5
  Color otherColor{0.173f, 0.204f, 0.251f, 1.0f};   // #2C3440

  void OnCreate() override;
  void OnDestroy() override;
  void UpdateDifficultyText();
  std::string GetDifficultyKey() const;
  void OnStringChanged(const std::string& localizedString);
  void OnLanguageChanged(const Locale& locale);

 private:
  LocalizedString entry;
  StringBinding binding;
  int localeListener = 0;
};

}  // namespace shamble
