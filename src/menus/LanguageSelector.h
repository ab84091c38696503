#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/locale/Locale.h"
#include "platform/locale/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace shamble {

// The language screen: left and right (buttons, A/D, the arrows) step through the languages,
// Return, Space or the menu button go on to the main menu.
class LanguageSelector : public Component {
 public:
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  Ref<Button> mainMenuButton;
  Ref<Label> languageText;
  Ref<LocalizedLabel> localizedText;

  void OnCreate() override;
  void Tick() override;
  void PreviousLanguage();
  void NextLanguage();
  void ApplyLanguage();
  void UpdateLanguageDisplay();
  void GoToMainMenu();

  int32_t languageIndex() const { return currentLanguageIndex; }

 private:
  Sequence DisplayRefresh();

  int32_t currentLanguageIndex = 0;
  std::vector<Locale> locales;
};

}  // namespace shamble
