#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/locale/Locale.h"
#include "platform/locale/LocalizedString.h"
#include "platform/ui/Label.h"

namespace shamble {

// Shows the current difficulty's name, in the selected language, on a label.
class DifficultyUIManager : public Component {
 public:
  Ref<Label> difficultyText;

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
