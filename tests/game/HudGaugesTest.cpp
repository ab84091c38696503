/*
 * Puts weapon and health numbers straight into the player's state, runs a frame and reads back how
 * full HudGauges leaves seven images. MakeHud comes first in a test, because it creates those
 * images and fills the array that Fill reads. A case then starts from Rested, changes a few values
 * and lists only the gauges it cares about. The second test leaves two references empty to see how
 * that is reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "hud/HudGauges.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace shamble::test {

namespace {

enum Gauge { kCooldown, kReload, kMagazine, kHP, kAmmo, kTurret, kMine, kGauges };

// A HUD with the seven gauges as images of its children; `wired` says which ones the UI knows.
class HudGaugesTest : public GameTest {
 protected:
  HudGaugesTest() { Log::Clear(); }  // the fixture's own set-up lines

  void MakeHud(const std::vector<bool>& wired = std::vector<bool>(kGauges, true)) {
    Make("HUD", [&](GameObject& root) {
      HudGauges& ui = root.Add<HudGauges>();
      // Same order as Gauge, so index i picks the image and the matching reference; a new gauge
      // needs its place in both.
      Ref<Image>* fields[] = {&ui.cooldown, &ui.reload, &ui.magazine, &ui.HP, &ui.Ammo, &ui.Turret, &ui.Mine};
      for (int i = 0; i < kGauges; ++i) {
        Image& image = world().CreateObject("Gauge" + std::to_string(i), &root.transform()).Add<Image>();
        image.SetFillAmount(0.123f);  // so a gauge that is never set shows
        images[i] = &image;
        // An unwired image still goes into images, so a test can read that its fill was left
        // alone.
        if (wired[i]) *fields[i] = &image;
      }
    });
  }
  // Gun 0 at rest with everything full: the values every case starts from.
  static void Rested() {
    ThePlayer().weapon.RateOfFire = 0.2f;
    ThePlayer().weapon.curRateOfFire = 0.0f;
    ThePlayer().weapon.Reload = 0.7f;
    ThePlayer().weapon.curReload = 0.0f;
    ThePlayer().weapon.Magazine = 12;
    ThePlayer().weapon.curMagazine = 12;
    ThePlayer().weapon.Ammo = 150;
    ThePlayer().weapon.curAmmo = 150;
    ThePlayer().weapon.turret = true;
    ThePlayer().weapon.mines = 3;
    ThePlayer().weapon.curmines = 3;
    ThePlayer().HP = 150.0f;
    ThePlayer().curHP = 150.0f;
  }
  float Fill(Gauge gauge) const { return images[gauge]->fillAmount(); }

  Image* images[kGauges] = {};
};

struct GaugeCase {
  const char* what;
  std::function<void()> set;
  // Gauges left out of this list are not checked in that case.
  std::vector<std::pair<Gauge, float>> expected;
};

}  // namespace

TEST_F(HudGaugesTest, EachGaugeShowsItsValue) {
  MakeHud();
  const GaugeCase cases[] = {
      {"everything full, no reload running",
       [] {},
       {{kCooldown, 1}, {kReload, 1}, {kMagazine, 1}, {kHP, 1}, {kAmmo, 1}, {kTurret, 1}, {kMine, 1}}},
      {"right after a shot with RateOfFire 0.2",
       [] {
         // The gauge shows the part of the wait already over: 1 - 0.2 / 0.2 = 0.
         ThePlayer().weapon.curRateOfFire = 0.2f;
         // 9 of 12 rounds is 0.75, and with no reload running the reload gauge shows that same
         // fraction.
         ThePlayer().weapon.curMagazine = 9;
       },
       {{kCooldown, 0}, {kReload, 0.75f}, {kMagazine, 0.75f}}},
      {"three quarters through the cooldown",
       [] { ThePlayer().weapon.curRateOfFire = 0.05f; },
       {{kCooldown, 0.75f}}},
      {"the cooldown run a little below zero",
       [] { ThePlayer().weapon.curRateOfFire = -0.004f; },
       {{kCooldown, 1}}},
      {"an all-at-once reload half done",
       [] {
         ThePlayer().weapon.curMagazine = 0;
         // With time left on curReload the gauge follows the timer, 1 - 0.35 / 0.7 = 0.5, while
         // the magazine stays at 0.
         ThePlayer().weapon.curReload = 0.35f;
       },
       {{kReload, 0.5f}, {kMagazine, 0}}},
      // Gun 7: a one-by-one reload starts with Reload + RateOfFire = 1.4 s to go.
      {"a one-by-one reload just started",
       [] {
         ThePlayer().weapon.Reload = 0.8f;
         ThePlayer().weapon.RateOfFire = 0.6f;
         ThePlayer().weapon.Magazine = 5;
         ThePlayer().weapon.curMagazine = 0;
         // 1 - 1.4 / 0.8 would be -0.75; the gauge has to stay at 0 until less than Reload is
         // left.
         ThePlayer().weapon.curReload = 1.4f;
       },
       {{kReload, 0}, {kMagazine, 0}}},
      {"a one-by-one reload with exactly Reload left",
       [] {
         ThePlayer().weapon.Reload = 0.8f;
         ThePlayer().weapon.Magazine = 5;
         ThePlayer().weapon.curMagazine = 0;
         ThePlayer().weapon.curReload = 0.8f;
       },
       {{kReload, 0}}},
      {"a one-by-one reload a quarter before its round",
       [] {
         ThePlayer().weapon.Reload = 0.8f;
         ThePlayer().weapon.Magazine = 5;
         ThePlayer().weapon.curMagazine = 2;
         // The timer gives 1 - 0.2 / 0.8 = 0.75 and the rounds 2 / 5 = 0.4, so the two gauges must
         // differ here.
         ThePlayer().weapon.curReload = 0.2f;
       },
       {{kReload, 0.75f}, {kMagazine, 0.4f}}},
      {"health 75 of 150", [] { ThePlayer().curHP = 75.0f; }, {{kHP, 0.5f}}},
      {"the turret placed", [] { ThePlayer().weapon.turret = false; }, {{kTurret, 0}}},
      {"two mines of three, 138 rounds of 150 in reserve",
       [] {
         ThePlayer().weapon.curmines = 2;
         ThePlayer().weapon.curAmmo = 138;
       },
       {{kMine, 2.0f / 3.0f}, {kAmmo, 0.92f}}},
      {"a gun with no magazine and no mines",
       [] {
         // Capacities of zero: a float 0 / 0 would give NaN, which EXPECT_NEAR rejects, so an
         // empty gauge is expected instead.
         ThePlayer().weapon.Magazine = 0;
         ThePlayer().weapon.curMagazine = 0;
         ThePlayer().weapon.mines = 0;
         ThePlayer().weapon.curmines = 0;
       },
       {{kMagazine, 0}, {kReload, 0}, {kMine, 0}}},
  };
  for (const GaugeCase& c : cases) {
    // The player's state outlives a case, so without this reset one case's values would leak into
    // the next.
    Rested();
    c.set();
    Frames(1);
    for (const auto& [gauge, fraction] : c.expected)
      EXPECT_NEAR(Fill(gauge), fraction, 1e-5f) << c.what << ", gauge " << gauge;
  }
  EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
}

TEST_F(HudGaugesTest, AMissingGaugeIsReportedOnceAndTheOthersStillShow) {
  std::vector<bool> wired(kGauges, true);
  wired[kCooldown] = wired[kMine] = false;
  MakeHud(wired);
  Rested();
  ThePlayer().curHP = 75.0f;
  // Three frames, so an error logged per frame would count six below instead of two.
  Frames(3);
  EXPECT_NEAR(Fill(kHP), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(Fill(kCooldown), 0.123f);
  EXPECT_FLOAT_EQ(Fill(kMine), 0.123f);
  int errors = 0;
  for (const LogEntry& entry : Log::Entries()) errors += entry.level == LogLevel::Error;
  EXPECT_EQ(errors, 2);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "cooldown is not set"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Mine is not set"));
}

}  // namespace shamble::test
