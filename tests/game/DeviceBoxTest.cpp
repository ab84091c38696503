#include <gtest/gtest.h>

#include "GameFixture.h"
#include "state/PlayerShootingState.h"
#include "support/Need.h"
#include "world/DeviceBoxManager.h"

namespace shamble::test {

namespace {

using PS = PlayerShootingState;

}  // namespace

TEST_F(GameTest, ADeviceBoxHandsOverMinesUpToItsOwnStockAndOneTurret) {
  const struct {
    int maxMines, maxTurrets;  // the box
    int carried, capacity;     // the player's mines
    bool turret;               // the player may place a turret already
    bool given;
    int carriedAfter, minesLeft, turretsLeft;
    bool turretAfter;
  } cases[] = {
      {6, 1, 1, 3, false, true, 6, 1, 0, true},   // 5 mines (beyond the capacity) and the turret
      {6, 1, 6, 3, true, false, 6, 6, 1, true},   // 6 is not below 3: nothing
      {6, 1, 2, 3, true, true, 6, 2, 1, true},    // min(6 - 2, 6) = 4
      {6, 1, 3, 3, true, false, 3, 6, 1, true},   // full and armed: nothing
      {6, 1, 3, 3, false, true, 3, 6, 0, true},   // only the turret
      {6, 0, 0, 3, false, true, 6, 0, 0, false},  // no turret in stock
      {2, 1, 0, 3, true, true, 2, 0, 1, true},    // a small box
      {1, 1, 2, 3, true, false, 2, 1, 1, true},   // a box smaller than the carried mines takes none back
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maxMines << "/" << c.carried << "/" << c.turret);
    GameObject& object = Make("Device Box", [&](GameObject& root) {
      DeviceBoxManager& box = root.AddComponent<DeviceBoxManager>();
      box.maxMines = c.maxMines;
      box.maxTurrets = c.maxTurrets;
    });
    DeviceBoxManager& box = Need<DeviceBoxManager>(object);
    EXPECT_EQ(box.remainingMines, c.maxMines);
    EXPECT_EQ(box.remainingTurrets, c.maxTurrets);
    PS::curmines = c.carried;
    PS::mines = c.capacity;
    PS::turret = c.turret;
    EXPECT_EQ(box.TryGiveResources(), c.given);
    EXPECT_EQ(PS::curmines, c.carriedAfter);
    EXPECT_EQ(PS::turret, c.turretAfter);
    EXPECT_EQ(box.remainingMines, c.minesLeft);
    EXPECT_EQ(box.remainingTurrets, c.turretsLeft);
  }
}

TEST_F(GameTest, ADeviceBoxRunsDryOverSeveralVisits) {
  GameObject& object = Make("Device Box", [](GameObject& root) { root.AddComponent<DeviceBoxManager>(); });
  DeviceBoxManager& box = Need<DeviceBoxManager>(object);
  PS::mines = 3;
  PS::curmines = 1;
  PS::turret = false;
  EXPECT_TRUE(box.TryGiveResources());  // 5 and the turret
  PS::curmines = 0;
  EXPECT_TRUE(box.TryGiveResources());  // the one mine left
  EXPECT_EQ(PS::curmines, 1);
  EXPECT_EQ(box.remainingMines, 0);
  EXPECT_EQ(box.remainingTurrets, 0);
  PS::curmines = 0;
  PS::turret = false;
  EXPECT_FALSE(box.TryGiveResources());
  EXPECT_EQ(PS::curmines, 0);
  EXPECT_FALSE(PS::turret);
}

}  // namespace shamble::test
