/*
 * Steps an index round the list of available locales from buttons, keys or pad. Each step selects
 * the locale, stores the index in the preferences and schedules a refresh of the name on show. The
 * list is filled at creation, and the methods that divide by its size or index into it first check
 * that it is not empty.
 */
#include "menus/LanguageSelector.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/locale/Localization.h"
#include "platform/store/Preferences.h"
#include "state/PreferenceKeys.h"
#include "state/SceneNames.h"

namespace shamble {

void LanguageSelector::OnCreate() {
  locales = Localization::AvailableLocales();
  // With no locales none of the three buttons gets a handler; the way on is then Return, Space or
  // the pad's A, which Tick reads regardless.
  if (locales.empty()) {
    Log::Error("No locales found. Please add locales to the Localization Settings.");
    return;
  }
  if (leftButton) leftButton->onClick.Add([this] { PreviousLanguage(); });
  if (rightButton) rightButton->onClick.Add([this] { NextLanguage(); });
  if (mainMenuButton) mainMenuButton->onClick.Add([this] { GoToMainMenu(); });
  UpdateLanguageDisplay();
}

void LanguageSelector::Tick() {
  // The pad does what the keys do: A for Return, the d-pad for the arrows.
  const InputState& in = Input::State();
  if (Input::Pressed(Key::Return) || Input::Pressed(Key::Space) || in.PadButtonWentDown(PadButton::A))
    GoToMainMenu();
  if (Input::Pressed(Key::A) || Input::Pressed(Key::LeftArrow) || in.PadButtonWentDown(PadButton::Left))
    PreviousLanguage();
  if (Input::Pressed(Key::D) || Input::Pressed(Key::RightArrow) || in.PadButtonWentDown(PadButton::Right))
    NextLanguage();
}

// Without languages there is nothing to step through (and nothing to divide by).
void LanguageSelector::PreviousLanguage() {
  const int32_t n = static_cast<int32_t>(locales.size());
  if (n == 0) return;
  // Adding n before taking 1 away keeps the remainder from going negative: with 5 languages, index
  // 0 gives (0 + 5 - 1) % 5 = 4, the last one.
  currentLanguageIndex = (currentLanguageIndex + n - 1) % n;
  ApplyLanguage();
}

void LanguageSelector::NextLanguage() {
  const int32_t n = static_cast<int32_t>(locales.size());
  if (n == 0) return;
  currentLanguageIndex = (currentLanguageIndex + 1) % n;
  ApplyLanguage();
}

void LanguageSelector::ApplyLanguage() {
  if (locales.empty()) return;
  Localization::SelectLocale(locales[static_cast<size_t>(currentLanguageIndex)].code);
  Preferences::WriteInt(PreferenceKeys::kSelectedLanguageIndex, currentLanguageIndex);
  StartSequence(DisplayRefresh());
}

// Waits a frame and then 0.1 s before redrawing. The index is read after the wait, so after
// several quick steps a refresh still pending shows the latest choice.
Sequence LanguageSelector::DisplayRefresh() {
  co_await NextFrame();
  co_await Seconds(0.1);
  UpdateLanguageDisplay();
}

void LanguageSelector::UpdateLanguageDisplay() {
  if (locales.empty()) return;
  if (Label* label = languageText.Get())
    label->text = locales[static_cast<size_t>(currentLanguageIndex)].name;
  if (LocalizedLabel* text = localizedText.Get()) text->SetString({"StringExampleTable", "exampleKey"});
}

void LanguageSelector::GoToMainMenu() { world().LoadScene(SceneNames::kMainMenu); }

}  // namespace shamble
