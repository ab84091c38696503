#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/ShowsPrices.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/gui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/WeaponCatalogue.h"
#include "state/MainMenuState.h"

namespace shamble {

class SoundSource;

// The main menu: it loads the stored progress and settings into the class-wide state and offers
// three screens (settings, gun shop, level choice) whose caption-less GUI buttons lie over the
// scene's images at fixed fractions of the screen. Every change ends in `Colorise`, which brings
// images, texts and colours up to date.
class MainMenu : public Component, public ShowsPrices {
 public:
  void MoneyChanged() override { Colorise(); }
  // A gun of the weapon catalogue with its picture in this scene.
  struct Gun {
    const GunRow* row = nullptr;
    SpriteRef GunSprite;
  };
  struct Level {
    std::string LevelName;
    SpriteRef LevelSprite;
    int32_t LevelNumber = 0;
  };

  Ref<Image> joy;
  Ref<Image> vol;
  int32_t slide = 2;
  Ref<GameObject> canvas1;
  Ref<GameObject> canvas2;
  Ref<GameObject> canvas3;
  Ref<Image> s1;
  Ref<Image> s2;
  Ref<Image> s3;
  Ref<Image> selected;
  Ref<GameObject> lines;
  Ref<GameObject> moneytext;
  SoundRef select;
  SoundRef select2;
  Ref<Image> S1, S2, S3, S4, S5;
  Ref<Label> Name1, Name2, Name3, Name4, Name5;
  Ref<Label> Price1, Price2, Price3, Price4, Price5;
  // The gun shop's word from the weapon catalogue under each card (empty on the level screen).
  Ref<Label> Stats1, Stats2, Stats3, Stats4, Stats5;
  std::vector<SpriteRef> GunSprites;
  std::vector<SpriteRef> LevelSprites;
  GuiStyleRef Lite;
  // The help panel: it lies over the menu but not over the GUI pass, so while it is open the GUI
  // buttons are left out (they would take clicks meant for the panel).
  Ref<GameObject> helpPanel;
  // What the settings screen shows of the stored values, and the reset button's label, which
  // asks for a second tap before anything is deleted.
  Ref<Label> volumeValue;
  Ref<Label> joystickValue;
  Ref<Label> resetLabel;
  static constexpr float kResetConfirmSeconds = 4.0f;

  static constexpr int32_t kGuns = kGunCount;
  static constexpr int32_t kLevels = 6;
  // The name the level list gives level `number` (1 to kLevels); null for any other number.
  static const char* LevelName(int32_t number);

  void OnCreate() override;
  void Tick() override;
  void OnGui() override;

  // The GUI buttons of the screen shown now, in the current screen's pixels from the top-left;
  // none while the help panel is open. OnGui draws these; the layout check measures them.
  enum class GuiAction { Play, Tab, Reset, Volume, Joystick, NextPage, PreviousPage, Slot };
  struct GuiButton {
    GuiAction action;
    int32_t index;  // the tab (1-3) or the slot (0-4)
    GuiRect rect;
  };
  std::vector<GuiButton> GuiButtons() const;
  // What a click on that button does (the GUI pass, and the keyboard's focus).
  void PressGuiButton(const GuiButton& button);
  // True while Reset waits for its second tap.
  bool resetAsked() const { return resetArmed > 0.0f; }

  void Colorise();
  void UpdateMoneyText();
  void AddMoney(int32_t amount);
  void UnlockAllLevels();
  void SwitchControlMode();

  // What the GUI buttons do, one call per click; the GUI pass calls them and so may a test.
  void PressPlay();
  void PressTab(int32_t screen);
  void PressReset();
  void PressVolume();
  void PressJoystick();
  void PressNextPage();
  void PressPreviousPage();
  void PressSlot(int32_t k);  // 0..4, left to right

  int32_t gunsPageNow() const { return gunsPage; }
  int32_t levelsPageNow() const { return levelsPage; }
  const std::vector<Gun>& guns() const { return Guns; }
  const std::vector<Level>& levels() const { return Levels; }
  // The scene that Play loads for a level number, or -1 when the level has no scene yet.
  int SceneOfLevel(int32_t number) const;

 private:
  void ShowSettingValues();
  void ColoriseGunCards();
  void ColoriseLevelCards();
  bool HelpPanelOpen() const;
  void Click(const SoundRef& clip);
  void ReportLastLevel();
  void ShowSlots();
  Image* Slot(int k) const;
  Label* NameLabel(int k) const;
  Label* PriceLabel(int k) const;
  Label* StatsLabel(int k) const;
  SpriteRef GunPicture(int index) const;
  SpriteRef LevelPicture(int index) const;

  void DisarmReset();
  void CountDownReset();

  float resetArmed = 0.0f;  // seconds left for the second tap on Reset
  std::string resetCaption;
  int32_t gunsPage = 0;
  int32_t levelsPage = 0;
  Ref<SoundSource> audio;
  int32_t Gunslength = kGuns;
  std::vector<Gun> Guns;
  int32_t Levelslength = kLevels;
  std::vector<Level> Levels;
};

}  // namespace shamble
