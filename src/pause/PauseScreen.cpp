#include "pause/PauseScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hud/HUDToggle.h"
#include "hud/HudLayout.h"
#include "hud/TurnPhoneCard.h"
#include "level/LeaveLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gui/GuiContext.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/store/Preferences.h"
#include "state/ControlMode.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/PreferenceKeys.h"

namespace shamble {

namespace {

constexpr float kVolumeStep = 0.1f;

// The selected language's words, or the English ones where no language is loaded.
std::string Say(const char* table, const char* key, const char* english) {
  return Localization::FindText({table, key}).value_or(english);
}

GuiStyle Style(Color background, Color hover, float fontSize) {
  GuiStyle style;
  style.background = background;
  style.hoverBackground = hover;
  style.activeBackground = hover;
  style.fontSize = fontSize;
  return style;
}

}  // namespace

UiRect PauseScreen::ButtonRect() {
  const float w = static_cast<float>(std::max(Input::ScreenWidth(), 1));
  const float h = static_cast<float>(std::max(Input::ScreenHeight(), 1));
  return ArrangeHud(CurrentHudMode(), w, h, Game().mainMenu.joystickSize).pause;
}

void PauseScreen::Tick() {
  const InputState& input = Input::State();
  const bool toggle = Input::Pressed(Key::Tab) || input.PadButtonWentDown(PadButton::Start);
  if (Game().pause.open && mine_) {
    // The pad's B goes back, as it does in the menus.
    if (toggle || input.PadButtonWentDown(PadButton::B)) Resume();
    return;
  }
  if (toggle) {
    Show();
  } else if (input.lostFocus()) {
    Log::Info("Paused: the window lost the focus");
    Show();
  }
}

// After every other frame tick, so nothing that lets the level run again this frame (a phone
// turned back to landscape) undoes the pause.
void PauseScreen::LateTick() {
  if (Game().pause.open && mine_) Time::SetPaused(true);
}

void PauseScreen::OnDisable() {
  // Leaving the level (Escape, death, the exit) must not leave the next scene paused.
  if (Game().pause.open && mine_) {
    Time::SetPaused(false);
    Input::State().SetGamepadPointer(padPointerWas_);
    Game().pause.open = false;
  }
  mine_ = false;
}

void PauseScreen::Show() {
  if (Game().pause.open) return;
  Game().pause.open = true;
  mine_ = true;
  Time::SetPaused(true);
  // The pad's stick moves a pointer and A clicks, as in the menus.
  padPointerWas_ = Input::State().gamepadPointer();
  Input::State().SetGamepadPointer(true);
  Log::Info("Paused");
}

void PauseScreen::Resume() {
  if (!Game().pause.open || !mine_) return;
  Game().pause.open = false;
  mine_ = false;
  // A phone held upright keeps the level waiting under its card.
  Time::SetPaused(TurnPhoneCard::Upright());
  Input::State().SetGamepadPointer(padPointerWas_);
  Log::Info("Resumed");
}

void PauseScreen::Leave() {
  Resume();
  LeaveLevel(world());
}

void PauseScreen::ChangeVolume(float by) {
  const float steps = std::round((Game().mainMenu.volume + by) / kVolumeStep);
  Game().mainMenu.volume = std::clamp(steps * kVolumeStep, 0.0f, 1.0f);
  Preferences::WriteFloat(PreferenceKeys::kSound, Game().mainMenu.volume);
  Preferences::Flush();
}

void PauseScreen::SwitchControlMode() {
  HudLayout::SwitchControlMode();
  Preferences::WriteString(PreferenceKeys::kControlMode, ControlModeName(Game().mainMenu.ControlMode));
  Preferences::Flush();
}

void PauseScreen::DrawPauseButton(const GuiRect& button) {
  const float bar = button.width * 0.16f;
  Gui::Box(button, {}, Style({0.1f, 0.1f, 0.1f, 0.45f}, {0.1f, 0.1f, 0.1f, 0.45f}, 13.0f));
  for (float at : {0.3f, 0.54f}) {
    Gui::Box({button.x + at * button.width, button.y + 0.25f * button.height, bar, 0.5f * button.height}, {},
             Style({1, 1, 1, 0.85f}, {1, 1, 1, 0.85f}, 13.0f));
  }
  if (Gui::Button(button, Style({0, 0, 0, 0}, {1, 1, 1, 0.15f}, 13.0f))) Show();
}

void PauseScreen::OnGui() {
  if (!GuiContext::Current()) return;  // a run without the GUI pass (bare tests) draws nothing
  const float w = static_cast<float>(std::max(Input::ScreenWidth(), 1));
  const float h = static_cast<float>(std::max(Input::ScreenHeight(), 1));
  const auto top = [h](const UiRect& r) { return GuiRect{r.x, h - r.y - r.height, r.width, r.height}; };
  if (!Game().pause.open) {
    const HUDToggle* toggle = world().FindFirst<HUDToggle>();
    if (!toggle || toggle->hudVisible()) DrawPauseButton(top(ButtonRect()));
    return;
  }
  if (!mine_) return;

  // A column of rows in the middle, each at least 44 pixels tall (a thumb's width on a phone).
  // Whole pixels, so the strips meet without a seam.
  const float row = std::round(std::clamp(0.1f * h, 44.0f, 72.0f));
  const float gap = std::round(std::max(6.0f, 0.15f * row));
  const float width = std::round(std::min(w - 2.0f * gap, std::max(360.0f, 0.36f * w)));
  const float height = 5.0f * row + 4.0f * gap;
  const float x = std::round(0.5f * (w - width));
  float y = std::round(std::max(0.0f, 0.5f * (h - height)));
  const float font = std::round(0.4f * row);
  const GuiStyle dim = Style({0, 0, 0, 0.6f}, {0, 0, 0, 0.6f}, font);
  const GuiStyle title = Style({0.1f, 0.1f, 0.1f, 0.92f}, {0.1f, 0.1f, 0.1f, 0.92f}, std::round(0.5f * row));
  const GuiStyle button = Style({0.16f, 0.16f, 0.16f, 0.92f}, {0.32f, 0.32f, 0.32f, 1.0f}, font);
  const GuiStyle caption = Style({0.1f, 0.1f, 0.1f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f}, font);

  // The GUI pass stacks its controls in no promised order, so nothing here overlaps: the dim
  // veil is four strips around the panel, and the panel's gaps are strips of their own.
  const float panelTop = y;
  Gui::Box({0, 0, w, panelTop}, {}, dim);
  Gui::Box({0, panelTop + height, w, h - panelTop - height}, {}, dim);
  Gui::Box({0, panelTop, x, height}, {}, dim);
  Gui::Box({x + width, panelTop, w - x - width, height}, {}, dim);
  const auto next = [&]() {
    const GuiRect r{x, y, width, row};
    y += row;
    if (y < panelTop + height) Gui::Box({x, y, width, gap}, {}, caption);
    y += gap;
    return r;
  };
  GuiRect r = next();
  Gui::Box(r, Say("Pause", "title", "Paused"), title);
  if (Gui::Button(next(), button, Say("Pause", "resume", "Resume"))) {
    Resume();
    return;
  }
  r = next();
  const int percent = static_cast<int>(std::lround(Game().mainMenu.volume * 100.0f));
  Gui::Box({r.x + row, r.y, r.width - 2.0f * row, row},
           Say("Pause", "volume", "Volume") + " " + std::to_string(percent) + " %", caption);
  if (Gui::Button({r.x, r.y, row, row}, button, "-")) ChangeVolume(-kVolumeStep);
  if (Gui::Button({r.x + r.width - row, r.y, row, row}, button, "+")) ChangeVolume(kVolumeStep);
  const bool mouse = Game().mainMenu.ControlMode == ControlMode::Mouse;
  if (Gui::Button(next(), button,
                  mouse ? Say("Menu", "controls_mouse", "Controls: keyboard and mouse (M)")
                        : Say("Menu", "controls_touch", "Controls: touch (M)")))
    SwitchControlMode();
  if (Gui::Button(next(), button, Say("Pause", "leave", "Leave level"))) Leave();
}

}  // namespace shamble
