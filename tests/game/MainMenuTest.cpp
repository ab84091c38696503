#include <gtest/gtest.h>

#include "platform/input/InputSource.h"

#include <climits>
#include <string>

#include "MenuFixture.h"
#include "ads/MoneyDisplayScene.h"
#include "hud/HudLayout.h"
#include "menus/ControlModeButton.h"
#include "platform/core/Log.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Button.h"
#include "player/WeaponCatalogue.h"
#include "state/GameState.h"
#include "state/Money.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// White at 0.3 marks a slot that can be chosen, red one that is out of reach, and full white the
// current choice.
constexpr Color kDim{1, 1, 1, 0.3f};
constexpr Color kRed{1, 0, 0, 0.3f};
constexpr Color kChosen{1, 1, 1, 1};

}  // namespace

TEST_F(MenuTest, CreationLoadsTheStoreWithItsDefaultsAndSetsTheDevicesControlMode) {
  Input::State().SetTouchScreen(true);
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  MainMenu& menu = MakeMenu();
  EXPECT_EQ(Game().mainMenu.MONEY, 0);
  EXPECT_EQ(Game().mainMenu.LEVELS, 1);
  EXPECT_FLOAT_EQ(Game().mainMenu.volume, 1.0f);
  EXPECT_FLOAT_EQ(Game().mainMenu.joystickSize, 0.3f);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Touch);
  EXPECT_EQ(Need<Label>(menu.moneytext).text, "0");
  EXPECT_EQ(menu.slide, 2);
  EXPECT_TRUE(menu.canvas2->ownActive());
  EXPECT_FALSE(menu.canvas1->ownActive());
  EXPECT_TRUE(menu.lines->ownActive());
  EXPECT_EQ(Names(menu), "USP|Uzi|Negev|Sawed-off|Crossbow|");
  EXPECT_EQ(menu.Price3->text, "400");
}

// Money only has to reach the price; nothing is spent and nothing stored.
TEST_F(MenuTest, TheShopSelectsOnlyGunsTheMoneyReaches) {
  const struct {
    int money;
    int slot;
    int gun;  // afterwards
    size_t clicks;
  } cases[] = {{0, 1, 1, 1}, {0, 2, 0, 0}, {400, 2, 2, 1}, {400, 3, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.money) + " money, slot " + std::to_string(c.slot));
    ThePlayer().weapon.GUN = 0;
    Preferences::EraseAll();
    Preferences::WriteInt("money", c.money);
    MainMenu& menu = MakeMenu();
    menu.PressSlot(c.slot);
    EXPECT_EQ(ThePlayer().weapon.GUN, c.gun);
    EXPECT_EQ(Game().mainMenu.MONEY, c.money);
    EXPECT_EQ(Preferences::ReadInt("money", -1), c.money);
    EXPECT_EQ(Clicks(menu), c.clicks);
    world().Destroy(&menu.gameObject());
    Frames(1);
  }
}

// Each gun's card says what the weapon catalogue says of it and, above, what the money lacks; a
// locked level's card says which level unlocks it. Clicking either still chooses nothing.
TEST_F(MenuTest, CardsShowTheCataloguesStatisticsTheMissingMoneyAndWhatUnlocksALevel) {
  Preferences::WriteInt("money", 1000);
  Preferences::WriteInt("levels", 2);
  ThePlayer().weapon.GUN = 0;
  MainMenu& menu = MakeMenu();
  menu.PressTab(2);
  EXPECT_EQ(menu.Stats1->text, "10\n5/s\n12 + 150\n0.7 s \u00b7 16");      // USP
  EXPECT_EQ(menu.Stats4->text, "-100\n15\n2/s\n2 + 40\n1.2 s \u00b7 20");  // Sawed-off, 1100
  const Ref<Label>* stats[] = {&menu.Stats1, &menu.Stats2, &menu.Stats3, &menu.Stats4, &menu.Stats5};
  for (int k = 0; k < 5; ++k) {
    const GunRow* gun = FindGun(k);
    ASSERT_TRUE(gun);
    EXPECT_NE((*stats[k])->text.find(std::to_string(gun->Magazine) + " + " + std::to_string(gun->Ammo)),
              std::string::npos)
        << gun->name;
  }
  menu.PressNextPage();  // guns 5 to 9: the AK47 and dearer
  EXPECT_EQ(menu.Stats1->text.rfind("-1700\n", 0), 0u) << menu.Stats1->text;
  menu.PressSlot(0);
  EXPECT_EQ(ThePlayer().weapon.GUN, 0) << "an unaffordable gun is not chosen";

  menu.PressTab(3);
  EXPECT_EQ(menu.Price2->text, "2");
  EXPECT_EQ(menu.Price3->text, "After level 2");
}

TEST_F(MenuTest, SlotsAreDimWhenAvailableRedWhenOutOfReachAndFullWhenChosen) {
  Preferences::WriteInt("money", 400);
  Preferences::WriteInt("levels", 2);
  MainMenu& menu = MakeMenu();
  const Color guns[] = {kChosen, kDim, kDim, kRed, kRed};  // gun 0 chosen; Negev at 400 reached
  for (int k = 0; k < 5; ++k) EXPECT_EQ(SlotColor(menu, k), guns[k]) << "gun slot " << k;
  EXPECT_EQ(menu.S3->sprite.name, "gun2") << "Negev shows picture 2";
  menu.PressTab(3);
  EXPECT_FALSE(menu.canvas2->ownActive());
  EXPECT_TRUE(menu.canvas3->ownActive());
  EXPECT_EQ(Names(menu), "Tutorial|Kill Frenzy|Walk The Dark|Fearful Fray|Still Care|");
  EXPECT_EQ(menu.Price5->text, "After level 4") << "a locked level says what unlocks it";
  const Color levels[] = {kChosen, kDim, kRed, kRed, kRed};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(SlotColor(menu, k), levels[k]) << "level slot " << k;
  EXPECT_EQ(menu.s3->color, (Color{1, 1, 1, 0.9f}));
  EXPECT_EQ(menu.s2->color, kDim);
  menu.PressSlot(2);  // level 3 is locked
  EXPECT_EQ(Game().mainMenu.SelectedLevel, 1);
  menu.PressSlot(1);
  EXPECT_EQ(Game().mainMenu.SelectedLevel, 2);
}

// The marker's left anchor is the slot's left edge; a gun on another page puts it off screen.
TEST_F(MenuTest, TheMarkerAnchorsFollowTheChoiceAndThePage) {
  const struct {
    int screen;
    int gun;
    int level;
    int nextPresses;
    float left;
  } cases[] = {
      {2, 0, 1, 0, 0.1f}, {2, 4, 1, 0, 0.74f}, {2, 12, 1, 0, 2.02f}, {2, 12, 1, 2, 0.42f},
      {3, 0, 1, 0, 0.1f}, {3, 0, 6, 1, 0.74f}, {3, 0, 2, 1, 0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("screen " + std::to_string(c.screen) + " gun " + std::to_string(c.gun) + " level " +
                 std::to_string(c.level));
    ThePlayer().weapon.GUN = c.gun;
    Game().mainMenu.SelectedLevel = c.level;
    MainMenu& menu = MakeMenu();
    menu.PressTab(c.screen);
    for (int i = 0; i < c.nextPresses; ++i) menu.PressNextPage();
    const RectFrame* frame = menu.selected->Get<RectFrame>();
    EXPECT_NEAR(frame->anchorMin.x, c.left, 1e-5f);
    EXPECT_NEAR(frame->anchorMax.x, c.left + 0.16f, 1e-5f);
    EXPECT_FLOAT_EQ(frame->anchorMin.y, 0.41f);
    EXPECT_FLOAT_EQ(frame->anchorMax.y, 0.7f);
    world().Destroy(&menu.gameObject());
    Frames(1);
  }
}

TEST_F(MenuTest, PagingStopsAtTheLastFullPageOnBothScreens) {
  Preferences::WriteInt("levels", 6);
  MainMenu& menu = MakeMenu();
  const int gunPages[] = {5, 10, 10};
  for (int page : gunPages) {
    menu.PressNextPage();
    EXPECT_EQ(menu.gunsPageNow(), page);
  }
  EXPECT_EQ(Names(menu), "VSS|RPG|USAS-12|ASh 12|Launcher|");
  menu.PressPreviousPage();
  EXPECT_EQ(menu.gunsPageNow(), 5);
  menu.PressPreviousPage();
  EXPECT_EQ(menu.gunsPageNow(), 0);

  menu.PressTab(3);
  menu.PressNextPage();
  menu.PressNextPage();
  EXPECT_EQ(menu.levelsPageNow(), 1);
  EXPECT_EQ(Names(menu), "Kill Frenzy|Walk The Dark|Fearful Fray|Still Care|Lost By Turns|");
  menu.PressSlot(0);
  EXPECT_EQ(Game().mainMenu.SelectedLevel, 2);
  menu.PressPreviousPage();
  EXPECT_EQ(menu.levelsPageNow(), 0);
  EXPECT_EQ(menu.gunsPageNow(), 0) << "each screen keeps its own page";
}

// Single-precision steps: 0.8 + 0.2 is exactly 1.0 (kept), 0.45 + 0.05 lies just above 0.5.
TEST_F(MenuTest, VolumeAndJoystickSizeCycleFromTheirDefaults) {
  MainMenu& menu = MakeMenu();
  menu.PressTab(1);
  const float volumes[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f};
  for (float expected : volumes) {
    menu.PressVolume();
    EXPECT_NEAR(Game().mainMenu.volume, expected, 1e-6f);
    EXPECT_NEAR(Preferences::ReadFloat("sound", -1.0f), expected, 1e-6f);
    EXPECT_EQ(menu.volumeValue->text, std::to_string(static_cast<int>(expected * 100 + 0.5f)) + "\u00a0%");
  }
  EXPECT_EQ(menu.vol->color, (Color{1, 0, 0, 0.3f})) << "silent: the indicator turns red";
  const auto& shots = Need<SoundSource>(menu).oneShots();
  EXPECT_EQ(shots.back().volumeScale, 0.0f) << "the click plays at the new volume";
  const float sizes[] = {0.35f, 0.4f, 0.45f, 0.2f, 0.25f, 0.3f, 0.35f};
  for (float expected : sizes) {
    menu.PressJoystick();
    EXPECT_NEAR(Game().mainMenu.joystickSize, expected, 1e-6f);
    EXPECT_NEAR(menu.joy->transform().localScale().x, 2 * expected, 1e-6f);
    EXPECT_EQ(menu.joystickValue->text, std::to_string(static_cast<int>(expected * 100 + 0.5f)) + "\u00a0%");
  }
}

TEST_F(MenuTest, ResetDeletesTheStoreReloadsTheMenuAndChoosesGunOne) {
  Preferences::WriteInt("money", 900);
  Preferences::WriteInt("levels", 4);
  Preferences::WriteFloat("sound", 0.4f);
  Preferences::WriteFloat("joystick", 0.45f);
  Game().mainMenu.SelectedLevel = 3;
  MainMenu& menu = MakeMenu();
  EXPECT_EQ(Game().mainMenu.MONEY, 900);
  menu.PressTab(1);
  menu.PressReset();
  menu.PressReset();
  EXPECT_EQ(Game().mainMenu.SelectedLevel, 1);
  EXPECT_EQ(ThePlayer().weapon.GUN, 1);
  EXPECT_FALSE(Preferences::Has("money"));
  Frames(1);
  EXPECT_EQ(world().activeScene().index, 0);
  MainMenu& again = MakeMenu();
  EXPECT_EQ(Game().mainMenu.MONEY, 0);
  EXPECT_EQ(Game().mainMenu.LEVELS, 1);
  EXPECT_FLOAT_EQ(Game().mainMenu.volume, 1.0f);
  EXPECT_FLOAT_EQ(Game().mainMenu.joystickSize, 0.3f);
  EXPECT_EQ(SlotColor(again, 1), kChosen) << "Uzi";
}

// One stray tap beside Volume deletes nothing: the first asks, on the button's own label, and
// the question lapses after a few seconds.
TEST_F(MenuTest, ResetAsksFirstAndTheQuestionLapses) {
  Preferences::WriteInt("money", 900);
  MainMenu& menu = MakeMenu();
  menu.PressTab(1);
  menu.PressReset();
  EXPECT_TRUE(menu.resetAsked());
  EXPECT_TRUE(Preferences::Has("money"));
  EXPECT_EQ(menu.resetLabel->text, "Tap again to reset");
  Frames(static_cast<int>(MainMenu::kResetConfirmSeconds / kDt) + 2);
  EXPECT_FALSE(menu.resetAsked());
  EXPECT_EQ(menu.resetLabel->text, "Reset progress");
  menu.PressReset();
  EXPECT_TRUE(menu.resetAsked()) << "a tap after the question lapsed asks again";
  EXPECT_TRUE(Preferences::Has("money"));
  EXPECT_FALSE(world().SceneLoadPending());
}

TEST_F(MenuTest, PlayLoadsTheSelectedLevelOrSaysItHasNoSceneYet) {
  MainMenu& menu = MakeMenu();
  Game().mainMenu.SelectedLevel = 2;  // scene 2 is the language screen, not "Kill Frenzy"
  menu.PressPlay();
  EXPECT_FALSE(world().SceneLoadPending());
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "MainMenu: level 2 has no scene in the scene list yet"));
  Game().mainMenu.SelectedLevel = 1;
  menu.PressPlay();
  Frames(1);
  EXPECT_EQ(world().activeScene().name, "Tutorial");
}

// Touch where a finger or a pad can play, keys and mouse otherwise; once the player has switched,
// every later visit to the menu keeps the player's mode, whatever the device.
TEST_F(MenuTest, TheMenuOffersTheDevicesModeAndKeepsAModeThePlayerSwitchedTo) {
  const struct {
    bool touchScreen;
    int pads;
    ControlMode switchedTo;  // before this visit, or None
    ControlMode mode;        // after the menu's creation
  } cases[] = {
      {false, 0, ControlMode::None, ControlMode::Mouse},  {true, 0, ControlMode::None, ControlMode::Touch},
      {false, 1, ControlMode::None, ControlMode::Touch},  {true, 1, ControlMode::None, ControlMode::Touch},
      {true, 0, ControlMode::Mouse, ControlMode::Mouse},  {false, 0, ControlMode::Touch, ControlMode::Touch},
      {false, 2, ControlMode::Mouse, ControlMode::Mouse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("touch screen ") + (c.touchScreen ? "yes" : "no") + ", " +
                 std::to_string(c.pads) + " pads, switched to " +
                 (c.switchedTo != ControlMode::None ? ControlModeName(c.switchedTo) : "nothing"));
    ResetProgramState();
    Input::State().SetTouchScreen(c.touchScreen);
    Input::State().SetGamepadCount(c.pads);
    if (c.switchedTo != ControlMode::None) {
      Game().mainMenu.ControlMode = Switched(c.switchedTo);
      HudLayout::SwitchControlMode();  // M in a level
    }
    MakeMenu();
    EXPECT_EQ(Game().mainMenu.ControlMode, c.mode);
    Frames(2);  // and the menu's frames keep it
    EXPECT_EQ(Game().mainMenu.ControlMode, c.mode);
  }
}

// Until the player switches, the menu follows the device: a pad plugged in brings touch's
// controls (the pad plays through them), unplugged keys and mouse again.
TEST_F(MenuTest, UntilThePlayerSwitchesTheMenuFollowsThePadsComingAndGoing) {
  MakeMenu();
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse);
  keys.queue.push_back([](InputState& s) { s.PressPadButton(0, PadButton::A); });
  Frames(1);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Touch);
  keys.queue.push_back([](InputState& s) { s.SetGamepadCount(0); });
  Frames(1);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse);
}

// A rewarded ad's 680 (paid through the shop's money display) recolours the gun slots at once:
// the Negev (400) no longer reads as out of reach until the next click.
TEST_F(MenuTest, ARewardRecoloursTheShopsSlotsAtOnce) {
  MainMenu& menu = MakeMenu();
  MoneyDisplayScene* display = nullptr;
  Make("Money", [&](GameObject& root) {
    display = &root.Add<MoneyDisplayScene>();
    display->moneyText = &root.Add<Label>();
  });
  menu.PressTab(2);
  ASSERT_EQ(menu.S3->color, kRed);
  display->AddMoney(680);
  EXPECT_EQ(Game().mainMenu.MONEY, 680);
  EXPECT_EQ(menu.S3->color, kDim);
  EXPECT_EQ(menu.S4->color, kRed) << "the sawed-off's price stays out of reach";
}

TEST_F(MenuTest, SwitchControlModeAlternatesAndStoresTheMode) {
  Input::State().SetTouchScreen(true);
  MainMenu& menu = MakeMenu();
  menu.SwitchControlMode();
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Switched control mode to Mouse"));
  menu.SwitchControlMode();
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Touch);
  EXPECT_EQ(Preferences::ReadString("ControlMode", ""), "Touch");
}

TEST_F(MenuTest, AddMoneyStoresAndShowsItAndStopsAtTheLargestAmount) {
  MainMenu& menu = MakeMenu();
  menu.AddMoney(1000);
  EXPECT_EQ(Game().mainMenu.MONEY, 1000);
  EXPECT_EQ(Preferences::ReadInt("money", 0), 1000);
  EXPECT_EQ(Need<Label>(menu.moneytext).text, "1000");
  EXPECT_EQ(SlotColor(menu, 2), kRed) << "the slots wait for the next click";
  Game().mainMenu.MONEY = INT32_MAX - 10;
  menu.AddMoney(1000);
  EXPECT_EQ(Game().mainMenu.MONEY, INT32_MAX);
  menu.UnlockAllLevels();
  EXPECT_EQ(Game().mainMenu.LEVELS, 6);
  EXPECT_EQ(Preferences::ReadInt("levels", 0), 6);
}

// Both ends are covered: 5 below the maximum plus 20 stops at the maximum, and 5 above the minimum
// minus 20 stops at the minimum. Sums that fit come out unchanged.
TEST(Money, AdditionsSaturateInsteadOfWrapping) {
  const struct {
    int32_t money, amount, sum;
  } cases[] = {{0, 20, 20},
               {INT32_MAX - 5, 20, INT32_MAX},
               {INT32_MAX, INT32_MAX, INT32_MAX},
               {INT32_MIN + 5, -20, INT32_MIN},
               {100, -30, 70}};
  for (const auto& c : cases)
    EXPECT_EQ(SaturatingAdd(c.money, c.amount), c.sum) << c.money << " + " << c.amount;
}

TEST_F(MenuTest, ShortPictureListsAndAMissingMoneyLabelAreReportedNotReadPast) {
  MainMenu& menu = MakeMenu(/*gunSprites=*/3, /*levelSprites=*/0, /*money=*/false);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "GunSprites has 3 of the 15 gun pictures"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "LevelSprites has 0 of the 6 level pictures"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "moneytext SceneNode is not assigned!"));
  EXPECT_TRUE(menu.guns()[1].GunSprite.name.empty()) << "Uzi's picture 7 is missing";
  EXPECT_EQ(menu.guns()[2].GunSprite.name, "gun2");
  menu.PressTab(3);
  menu.PressSlot(0);
  EXPECT_EQ(Game().mainMenu.SelectedLevel, 1);
}

}  // namespace shamble::test

namespace shamble::test {

TEST_F(MenuTest, TheMenuReadsHowTheLastLevelEnded) {
  MakeMenu();
  EXPECT_FALSE(Log::Contains(LogLevel::Info, "MainMenu: finished")) << "no level yet";
  Game().lastLevel.Begin(100);
  Game().lastLevel.End(LevelOutcome::Finished, 1, 235, true, Game().lastLevelOutcome);
  MakeMenu();
  EXPECT_TRUE(
      Log::Contains(LogLevel::Info, "MainMenu: finished level 1, 135 money earned, level 2 unlocked"));
  Game().lastLevel.Begin(INT32_MIN);
  Game().lastLevel.End(LevelOutcome::Escaped, 1, 40, false, Game().lastLevelOutcome);
  EXPECT_EQ(Game().lastLevel.moneyGained, INT32_MAX) << "a difference that does not fit stops at the end";
}

}  // namespace shamble::test

namespace shamble::test {

// A tablet with a keyboard: the settings' button turns on keyboard and mouse and shows the mode
// in force, also the "Touch" the menu offers a touch screen; M does the same on every screen of
// the menu, also where the button is not. The caption names the M key only once a key has been
// pressed: a touch screen without keys (a phone) has none to press.
TEST_F(MenuTest, TheControlsButtonSwitchesTheModeThroughTheMenuAndShowsIt) {
  Input::State().SetTouchScreen(true);
  MakeMenu();
  Button* button = nullptr;
  Label* caption = nullptr;
  Make("Controls", [&](GameObject& root) {
    button = &root.Add<Button>();
    caption = &world().CreateObject("Caption", &root.transform()).Add<Label>();
    root.Add<ControlModeButton>().caption = caption;
  });
  Frames(1);
  EXPECT_EQ(caption->text, "Controls: touch");
  button->Click();
  Frames(1);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse);
  EXPECT_EQ(caption->text, "Controls: keyboard and mouse");
  EXPECT_EQ(Preferences::ReadString("ControlMode"), "Mouse");

  // M does the same.
  KeyTap m(Key::M);
  engine->SetInputSource(&m);
  Frames(2);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Touch);
  EXPECT_EQ(caption->text, "Controls: touch (M)");
  EXPECT_EQ(Preferences::ReadString("ControlMode"), "Touch");

  button->gameObject().SetActive(false);  // another screen of the menu: no button there
  m.frame = 0;
  Frames(2);
  engine->SetInputSource(nullptr);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse);
}

}  // namespace shamble::test
