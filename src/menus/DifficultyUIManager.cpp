/*
 * Shows the difficulty held in the shared game state by tinting the difficulty buttons and binding
 * a label to a localized entry. Creation, a language change and GameManager all go through
 * UpdateDifficultyText. That method rereads the state, so a new difficulty must be stored before
 * it is called.
 */
#include "menus/DifficultyUIManager.h"

#include "menus/DifficultyButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace shamble {

void DifficultyUIManager::OnCreate() {
  UpdateDifficultyText();
  localeListener =
      Localization::AddLocaleListener([this](const Locale& locale) { OnLanguageChanged(locale); });
}

void DifficultyUIManager::OnDestroy() {
  // The listener captures this object, so it has to be removed before the object goes; zero marks
  // that none is registered.
  if (localeListener) Localization::RemoveLocaleListener(localeListener);
  localeListener = 0;
  binding.Release();
}

std::string DifficultyUIManager::GetDifficultyKey() const {
  switch (static_cast<int32_t>(Game().gameManager.CurrentDifficulty)) {
    case 0:
      return "difficulty_easy";
    case 2:
      return "difficulty_hard";
    // Anything but 0 and 2 reads as normal, so 1 needs no case of its own.
    default:
      return "difficulty_normal";
  }
}

// The binding is made afresh on the entry of the current difficulty; assigning it releases the
// one before, so an earlier difficulty's name can never arrive later.
void DifficultyUIManager::UpdateDifficultyText() {
  const int32_t current = static_cast<int32_t>(Game().gameManager.CurrentDifficulty);
  for (DifficultyButton* button : world().FindAll<DifficultyButton>(true)) {
    if (Image* image = button->Get<Image>())
      image->color = button->difficulty == current ? chosenColor : otherColor;
  }
  binding.Release();
  entry.SetRef({"UI Feedback", GetDifficultyKey()});
  binding = entry.Bind([this](const std::string& text) { OnStringChanged(text); });
}

void DifficultyUIManager::OnStringChanged(const std::string& localizedString) {
  if (Label* label = difficultyText.Get()) label->text = localizedString;
}

void DifficultyUIManager::OnLanguageChanged(const Locale&) { UpdateDifficultyText(); }

}  // namespace shamble
