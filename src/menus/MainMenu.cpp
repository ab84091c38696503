#include "menus/MainMenu.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "controls/KeyBindings.h"
#include "hud/HudLayout.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/store/Preferences.h"
#include "platform/ui/RectFrame.h"
#include "player/WeaponCatalogue.h"
#include "state/ControlMode.h"
#include "state/GameState.h"
#include "state/LastLevelState.h"
#include "state/Money.h"
#include "state/PreferenceKeys.h"
#include "state/SceneNames.h"

namespace shamble {

namespace {

// Most guns go by their makers' names in every language; the few named by what they are
// ("Crossbow") have entries in the "Menu" table, "gun_" and the name in lower case with
// underscores. The English name stays the gun's own (and shows where no language is loaded).
std::string ShownGunName(const std::string& name) {
  std::string entry = "gun_";
  // "Sawed-off" becomes "gun_sawed_off". The cast to unsigned char is needed because std::tolower
  // is undefined for negative char values.
  for (char c : name)
    entry += c == ' ' || c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Localization::FindText({"Menu", entry}).value_or(name);
}

// Level n is entry n - 1. The names are shown to the player and also compared with the scene names
// in SceneOfLevel, so a renamed level needs its scene renamed to match.
constexpr const char* kLevelNames[MainMenu::kLevels] = {"Tutorial",     "Kill Frenzy", "Walk The Dark",
                                                        "Fearful Fray", "Still Care",  "Lost By Turns"};

// Left edges of the five slots, as fractions of the screen width.
constexpr float kSlotLeft[5] = {0.1f, 0.26f, 0.42f, 0.58f, 0.74f};

// Colorise lays these on a slot in order: dim, then unavailable, then chosen, and the last one
// that applies stays. The bright one marks the open tab.
constexpr Color kDim{1, 1, 1, 0.3f};
constexpr Color kBright{1, 1, 1, 0.9f};
constexpr Color kUnavailable{1, 0, 0, 0.3f};
constexpr Color kChosen{1, 1, 1, 1};

// Level scenes are named after their level; spaces and capitals do not count ("KillFrenzy").
std::string Squeezed(const std::string& name) {
  // "Kill Frenzy" and "KillFrenzy" both become "killfrenzy"; hyphens and other signs are kept.
  std::string out;
  for (char c : name) {
    if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

// A "Menu" entry with its "{0}" filled in; the English where no language is loaded.
std::string Localized(const std::string& entry, const std::string& english, const std::string& value) {
  std::string text = Localization::FindText({"Menu", entry}).value_or(english);
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// A number as the shop shows it: whole, or to one decimal ("0.7").
std::string ShopNumber(float value) {
  const float tenths = std::round(value * 10.0f);
  if (std::fmod(tenths, 10.0f) == 0.0f) return std::to_string(static_cast<int>(tenths / 10.0f));
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(tenths / 10.0f));
  return text;
}

// What the weapon catalogue says of a gun, a line each in the order of the shop's legend:
// damage, shots a second, magazine and reserve, reload seconds and range; above them, when the
// money does not reach the price, what it lacks ("-700": a sign every font of the game has).
std::string GunStats(const GunRow& gun, int32_t money) {
  std::string text = money < gun.price ? "-" + std::to_string(gun.price - money) + "\n" : "";
  const std::string rate = gun.RateOfFire > 0.0f ? ShopNumber(1.0f / gun.RateOfFire) : "1";
  return text + ShopNumber(gun.Damage) + "\n" + rate + "/s\n" + std::to_string(gun.Magazine) + " + " +
         std::to_string(gun.Ammo) + "\n" + ShopNumber(gun.Reload) + " s \u00b7 " + ShopNumber(gun.max_range);
}

// "60 %": the sign kept on the number's line.
std::string Percent(float fraction) {
  return std::to_string(static_cast<int>(std::lround(fraction * 100.0f))) + "\u00a0%";
}

void Tint(const Ref<Image>& image, Color color) {
  if (Image* i = image.Get()) i->color = color;
}

}  // namespace

void MainMenu::OnCreate() {
  audio = Get<SoundSource>();
  const std::string who = "MainMenu \"" + gameObject().name() + "\": ";
  if (static_cast<int32_t>(GunSprites.size()) < Gunslength)
    Log::Error(who + "GunSprites has " + std::to_string(GunSprites.size()) + " of the " +
               std::to_string(Gunslength) + " gun pictures; the missing ones show no picture");
  if (static_cast<int32_t>(LevelSprites.size()) < Levelslength)
    Log::Error(who + "LevelSprites has " + std::to_string(LevelSprites.size()) + " of the " +
               std::to_string(Levelslength) + " level pictures; the missing ones show no picture");
  Guns.clear();
  for (const GunRow& row : GunTable()) Guns.push_back({&row, GunPicture(static_cast<int>(row.sprite))});
  Levels.clear();
  for (int i = 0; i < Levelslength; ++i) Levels.push_back({kLevelNames[i], LevelPicture(i), i + 1});
  FollowDeviceControlMode();
  Game().mainMenu.MONEY = Preferences::ReadInt(PreferenceKeys::kMoney, PreferenceDefaults::kMoney);
  UpdateMoneyText();
  Game().mainMenu.LEVELS = Preferences::ReadInt(PreferenceKeys::kLevels, PreferenceDefaults::kLevels);
  Game().mainMenu.volume = Preferences::ReadFloat(PreferenceKeys::kSound, PreferenceDefaults::kSound);
  Game().mainMenu.joystickSize =
      Preferences::ReadFloat(PreferenceKeys::kJoystick, PreferenceDefaults::kJoystick);
  if (GameObject* m = moneytext.Get()) {
    if (Label* label = m->Get<Label>()) label->text = std::to_string(Game().mainMenu.MONEY);
  }
  Colorise();
  ReportLastLevel();
}

// What the last level came to, once per return from it (later screens show it to the player).
void MainMenu::ReportLastLevel() {
  if (Game().lastLevel.outcome == LevelOutcome::None) return;
  const char* how = Game().lastLevel.outcome == LevelOutcome::Finished ? "finished"
                    : Game().lastLevel.outcome == LevelOutcome::Died   ? "died in"
                                                                       : "left";
  std::string line = "MainMenu: " + std::string(how) + " level " + std::to_string(Game().lastLevel.level) +
                     ", " + std::to_string(Game().lastLevel.moneyGained) + " money earned";
  if (Game().lastLevel.outcome == LevelOutcome::Escaped) line += " and not kept";
  if (Game().lastLevel.levelUnlocked)
    line += ", level " + std::to_string(Game().lastLevel.level + 1) + " unlocked";
  Log::Info(line);
}

// Takes the level number counted from 1: 1 gives "Tutorial", 6 gives "Lost By Turns", and 0 or 7
// gives null, which callers must check.
const char* MainMenu::LevelName(int32_t number) {
  return number >= 1 && number <= kLevels ? kLevelNames[number - 1] : nullptr;
}

// Only the upper end is checked, so the index must not be negative. A picture beyond the list
// gives an empty reference.
SpriteRef MainMenu::GunPicture(int index) const {
  return index < static_cast<int>(GunSprites.size()) ? GunSprites[static_cast<size_t>(index)] : SpriteRef{};
}

SpriteRef MainMenu::LevelPicture(int index) const {
  return index < static_cast<int>(LevelSprites.size()) ? LevelSprites[static_cast<size_t>(index)]
                                                       : SpriteRef{};
}

// `k` must be 0 to 4 and is not checked here. The result is null when that slot is not set, so
// callers test it.
Image* MainMenu::Slot(int k) const {
  const Ref<Image>* slots[] = {&S1, &S2, &S3, &S4, &S5};
  return slots[k]->Get();
}

Label* MainMenu::NameLabel(int k) const {
  const Ref<Label>* names[] = {&Name1, &Name2, &Name3, &Name4, &Name5};
  return names[k]->Get();
}

Label* MainMenu::StatsLabel(int k) const {
  const Ref<Label>* stats[] = {&Stats1, &Stats2, &Stats3, &Stats4, &Stats5};
  return stats[k]->Get();
}

Label* MainMenu::PriceLabel(int k) const {
  const Ref<Label>* prices[] = {&Price1, &Price2, &Price3, &Price4, &Price5};
  return prices[k]->Get();
}

bool MainMenu::HelpPanelOpen() const {
  const GameObject* panel = helpPanel.Get();
  return panel && panel->ownActive();
}

std::vector<MainMenu::GuiButton> MainMenu::GuiButtons() const {
  std::vector<GuiButton> out;
  if (HelpPanelOpen()) return out;
  const float w = static_cast<float>(Input::ScreenWidth());
  const float h = static_cast<float>(Input::ScreenHeight());
  auto add = [&](GuiAction action, int32_t k, float left, float top, float width, float height) {
    out.push_back({action, k, GuiRect{left * w, top * h, width * w, height * h}});
  };
  add(GuiAction::Play, 0, 0.8f, 0.8f, 0.2f, 0.2f);
  add(GuiAction::Tab, 1, 0.2f, 0.8f, 0.2f, 0.2f);
  add(GuiAction::Tab, 2, 0.4f, 0.8f, 0.2f, 0.2f);
  add(GuiAction::Tab, 3, 0.6f, 0.8f, 0.2f, 0.2f);
  if (slide == 1) {
    add(GuiAction::Reset, 0, 0.6f, 0.3f, 0.2f, 0.2f);
    add(GuiAction::Volume, 0, 0.4f, 0.3f, 0.2f, 0.2f);
    add(GuiAction::Joystick, 0, 0.2f, 0.3f, 0.2f, 0.2f);
  } else if (slide == 2 || slide == 3) {
    add(GuiAction::NextPage, 0, 0.9f, 0.3f, 0.1f, 0.2f);
    add(GuiAction::PreviousPage, 0, 0.0f, 0.3f, 0.1f, 0.2f);
    for (int32_t k = 0; k < 5; ++k) add(GuiAction::Slot, k, kSlotLeft[k], 0.3f, 0.15f, 0.2f);
  }
  return out;
}

void MainMenu::OnGui() {
  // Measured on the screen as it is in this frame (a resized window, F11, a phone turned), so the
  // buttons lie over their pictures.
  const std::vector<GuiButton> buttons = GuiButtons();
  if (slide == 2 || slide == 3) ShowSlots();
  for (const GuiButton& button : buttons) {
    if (!Gui::Button(button.rect, Lite)) continue;
    // One button takes a click; a press may change the screen, so the rest wait a frame.
    PressGuiButton(button);
    return;
  }
}

void MainMenu::PressGuiButton(const GuiButton& button) {
  // Any other button takes back a Reset that asked for a second tap.
  if (button.action != GuiAction::Reset) DisarmReset();
  switch (button.action) {
    case GuiAction::Play:
      PressPlay();
      break;
    case GuiAction::Tab:
      PressTab(button.index);
      break;
    case GuiAction::Reset:
      PressReset();
      break;
    case GuiAction::Volume:
      PressVolume();
      break;
    case GuiAction::Joystick:
      PressJoystick();
      break;
    case GuiAction::NextPage:
      PressNextPage();
      break;
    case GuiAction::PreviousPage:
      PressPreviousPage();
      break;
    case GuiAction::Slot:
      PressSlot(button.index);
      break;
  }
}

// Sets only the pictures; tints and texts are left to Colorise. An entry past the end of the list
// keeps the slot's old picture.
void MainMenu::ShowSlots() {
  for (int k = 0; k < 5; ++k) {
    Image* slot = Slot(k);
    if (!slot) continue;
    if (slide == 2) {
      const size_t e = static_cast<size_t>(gunsPage + k);
      if (e < Guns.size()) slot->sprite = Guns[e].GunSprite;
    } else {
      const size_t e = static_cast<size_t>(levelsPage + k);
      if (e < Levels.size()) slot->sprite = Levels[e].LevelSprite;
    }
  }
}

void MainMenu::Click(const SoundRef& clip) {
  if (SoundSource* source = audio.Get()) source->PlayOneShot(clip, Game().mainMenu.volume);
}

void MainMenu::PressPlay() {
  const int scene = SceneOfLevel(Game().mainMenu.SelectedLevel);
  if (scene < 0) {
    Log::Error("MainMenu: level " + std::to_string(Game().mainMenu.SelectedLevel) +
               " has no scene in the scene list yet");
    return;
  }
  world().LoadScene(scene);
}

// A level's number is also its index in the scene list. The name at that index must match as well,
// so a shifted list gives -1 and not some other level.
int MainMenu::SceneOfLevel(int32_t number) const {
  if (number < 1 || number > Levelslength) return -1;
  const SceneList::Entry* entry = world().scenes().At(number);
  if (!entry) return -1;
  return Squeezed(entry->name) == Squeezed(kLevelNames[number - 1]) ? number : -1;
}

void MainMenu::PressTab(int32_t screen) {
  // Set before Colorise, which reads it to choose the canvas to show.
  slide = screen;
  Colorise();
  Click(select2);
}

void MainMenu::CountDownReset() {
  if (resetArmed <= 0.0f) return;
  resetArmed -= Time::FrameSeconds();
  if (resetArmed <= 0.0f) DisarmReset();
}

void MainMenu::DisarmReset() {
  if (resetArmed > 0.0f || !resetCaption.empty()) {
    if (Label* label = resetLabel.Get()) label->text = resetCaption;
  }
  resetArmed = 0.0f;
  resetCaption.clear();
}

// The first tap only asks: one stray tap beside Volume must not delete every stored key.
void MainMenu::PressReset() {
  if (resetArmed <= 0.0f) {
    resetArmed = kResetConfirmSeconds;
    if (Label* label = resetLabel.Get()) {
      resetCaption = label->text;
      label->text = Localization::FindText({"Menu", "reset_confirm"}).value_or("Tap again to reset");
    }
    Log::Info("MainMenu: Reset asks for a second tap");
    Click(select);
    return;
  }
  resetArmed = 0.0f;
  Preferences::EraseAll();
  world().LoadScene(SceneNames::kMainMenuIndex);
  Game().mainMenu.SelectedLevel = 1;
  ThePlayer().weapon.GUN = 1;
}

void MainMenu::PressVolume() {
  Game().mainMenu.volume += 0.2f;
  if (Game().mainMenu.volume > 1.0f) Game().mainMenu.volume = 0.0f;
  Colorise();
  Click(select);
  Preferences::WriteFloat(PreferenceKeys::kSound, Game().mainMenu.volume);
}

void MainMenu::PressJoystick() {
  Game().mainMenu.joystickSize += 0.05f;
  if (Game().mainMenu.joystickSize > 0.5f) Game().mainMenu.joystickSize = 0.2f;
  Colorise();
  Click(select);
  Preferences::WriteFloat(PreferenceKeys::kJoystick, Game().mainMenu.joystickSize);
}

void MainMenu::PressNextPage() {
  // A reference, so the steps below move the page of the open screen and leave the other one
  // alone.
  int32_t& page = slide == 2 ? gunsPage : levelsPage;
  const int32_t count = slide == 2 ? Gunslength : Levelslength;
  // The last page is pulled back to stay full. The 15 guns go 0, 5, 10 and stay at 10; the 6
  // levels go from 0 to 1, showing levels 2 to 6.
  if (page > count - 10) {
    page = count - 5;
  } else {
    page += 5;
  }
  Colorise();
  Click(select);
}

void MainMenu::PressPreviousPage() {
  int32_t& page = slide == 2 ? gunsPage : levelsPage;
  // A short step stops at the start: from levels page 1 it goes to 0, not to -4.
  if (page < 5) {
    page = 0;
  } else {
    page -= 5;
  }
  Colorise();
  Click(select);
}

void MainMenu::PressSlot(int32_t k) {
  if (k < 0 || k > 4) return;
  if (slide == 2) {
    const int32_t gun = gunsPage + k;
    if (gun >= Gunslength || Game().mainMenu.MONEY < Guns[static_cast<size_t>(gun)].row->price) return;
    ThePlayer().weapon.GUN = gun;
  } else if (slide == 3) {
    const int32_t level = levelsPage + k + 1;
    if (Game().mainMenu.LEVELS < level) return;
    Game().mainMenu.SelectedLevel = level;
  } else {
    return;
  }
  Colorise();
  Click(select);
}

// The settings screen's joystick picture, volume icon and their values.
void MainMenu::ShowSettingValues() {
  const MainMenuState& menu = Game().mainMenu;
  if (Image* j = joy.Get())
    j->transform().SetLocalScale({2.0f * menu.joystickSize, 2.0f * menu.joystickSize, 0.0f});
  Tint(vol, menu.volume != 0.0f ? Color{1, 1, 1, menu.volume} : Color{1, 0, 0, 0.3f});
  if (Label* v = volumeValue.Get()) v->text = Percent(menu.volume);
  if (Label* j = joystickValue.Get()) j->text = Percent(menu.joystickSize);
}

// The shop's page: a card each for five guns, dim where the money does not reach, the chosen
// one marked, with name, price and what the catalogue says of it.
void MainMenu::ColoriseGunCards() {
  for (int k = 0; k < 5; ++k) {
    const size_t e = static_cast<size_t>(gunsPage + k);
    if (e >= Guns.size()) continue;
    const GunRow& gun = *Guns[e].row;
    if (Image* slot = Slot(k)) {
      if (Game().mainMenu.MONEY < gun.price) slot->color = kUnavailable;
      if (ThePlayer().weapon.GUN == gunsPage + k) slot->color = kChosen;
    }
    if (Label* name = NameLabel(k)) name->text = ShownGunName(gun.name);
    if (Label* price = PriceLabel(k)) price->text = std::to_string(gun.price);
    if (Label* stats = StatsLabel(k)) stats->text = GunStats(gun, Game().mainMenu.MONEY);
  }
}

// The level list's page: locked levels dim, the selected one marked.
void MainMenu::ColoriseLevelCards() {
  const MainMenuState& menu = Game().mainMenu;
  for (int k = 1; k <= 5; ++k) {
    const size_t e = static_cast<size_t>(levelsPage + k - 1);
    if (e >= Levels.size()) continue;
    if (Image* slot = Slot(k - 1)) {
      if (menu.LEVELS < levelsPage + k) slot->color = kUnavailable;
      if (menu.SelectedLevel - levelsPage == k) slot->color = kChosen;
    }
    if (Label* name = NameLabel(k - 1)) name->text = Levels[e].LevelName;
    if (Label* price = PriceLabel(k - 1)) {
      // A locked level's card says what unlocks it: the level before.
      price->text = menu.LEVELS < levelsPage + k ? Localized("level_locked", "After level {0}",
                                                             std::to_string(Levels[e].LevelNumber - 1))
                                                 : std::to_string(Levels[e].LevelNumber);
    }
  }
}

void MainMenu::Colorise() {
  SetActive(canvas1, false);
  SetActive(canvas2, false);
  SetActive(canvas3, false);
  Tint(s1, kDim);
  Tint(s2, kDim);
  Tint(s3, kDim);
  auto mark = [this](int32_t j) {
    Image* marker = selected.Get();
    RectFrame* frame = marker ? marker->Get<RectFrame>() : nullptr;
    if (frame) frame->SetAnchors({0.16f * j - 0.06f, 0.41f}, {0.16f * j + 0.1f, 0.7f});
    // A choice on another page has no slot here: the frame would land on the arrows or off
    // the screen.
    if (marker) marker->SetEnabled(j >= 1 && j <= 5);
  };
  if (slide == 1) {
    Tint(s1, kBright);
    SetActive(canvas1, true);
    SetActive(lines, false);
  }
  if (slide == 2) {
    Tint(s2, kBright);
    SetActive(canvas2, true);
    SetActive(lines, true);
    mark(ThePlayer().weapon.GUN - gunsPage + 1);
  }
  if (slide == 3) {
    Tint(s3, kBright);
    SetActive(canvas3, true);
    SetActive(lines, true);
    mark(Game().mainMenu.SelectedLevel - levelsPage);
  }
  ShowSettingValues();
  for (int k = 0; k < 5; ++k) {
    if (Image* slot = Slot(k)) slot->color = kDim;
  }
  if (slide == 2) ColoriseGunCards();
  if (slide == 3) ColoriseLevelCards();
  // The GUI pass puts the pictures in place too; done here as well, a new page never shows the
  // old pictures for a frame.
  if (slide == 2 || slide == 3) ShowSlots();
}

void MainMenu::UpdateMoneyText() {
  GameObject* m = moneytext.Get();
  if (!m) {
    Log::Error("moneytext SceneNode is not assigned!");
    return;
  }
  if (Label* label = m->Get<Label>()) label->text = std::to_string(Game().mainMenu.MONEY);
}

void MainMenu::AddMoney(int32_t amount) {
  Game().mainMenu.MONEY = SaturatingAdd(Game().mainMenu.MONEY, amount);
  Preferences::WriteInt(PreferenceKeys::kMoney, Game().mainMenu.MONEY);
  Preferences::Flush();
  UpdateMoneyText();
}

void MainMenu::UnlockAllLevels() {
  Game().mainMenu.LEVELS = Levelslength;
  Preferences::WriteInt(PreferenceKeys::kLevels, Levelslength);
  Preferences::Flush();
  Colorise();
}

// M switches the mode on every screen of the menu; until the player has, the mode follows the
// device (a pad plugged in while the menu is open brings touch's controls).
void MainMenu::Tick() {
  CountDownReset();
  FollowDeviceControlMode();
  if (Input::Pressed(bindings::kSwitchControlMode)) SwitchControlMode();
}

void MainMenu::SwitchControlMode() {
  HudLayout::SwitchControlMode();
  const std::string name = ControlModeName(Game().mainMenu.ControlMode);
  Log::Info("Switched control mode to " + name);
  Preferences::WriteString(PreferenceKeys::kControlMode, name);
  Preferences::Flush();
}

}  // namespace shamble
