#include <gtest/gtest.h>

#include "GameFixture.h"
#include "state/GameState.h"
#include "support/Need.h"
#include "world/DeviceBoxManager.h"

namespace shamble::test {

namespace {}  // namespace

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
      DeviceBoxManager& box = root.Add<DeviceBoxManager>();
      box.maxMines = c.maxMines;
      box.maxTurrets = c.maxTurrets;
    });
    DeviceBoxManager& box = Need<DeviceBoxManager>(object);
    EXPECT_EQ(box.remainingMines, c.maxMines);
    EXPECT_EQ(box.remainingTurrets, c.maxTurrets);
    ThePlayer().weapon.curmines = c.carried;
    ThePlayer().weapon.mines = c.capacity;
    ThePlayer().weapon.turret = c.turret;
    EXPECT_EQ(box.TryGiveResources(), c.given);
    EXPECT_EQ(ThePlayer().weapon.curmines, c.carriedAfter);
    EXPECT_EQ(ThePlayer().weapon.turret, c.turretAfter);
    EXPECT_EQ(box.remainingMines, c.minesLeft);
    EXPECT_EQ(box.remainingTurrets, c.turretsLeft);
  }
}

TEST_F(GameTest, ADeviceBoxRunsDryOverSeveralVisits) {
  GameObject& object = Make("Device Box", [](GameObject& root) { root.Add<DeviceBoxManager>(); });
  DeviceBoxManager& box = Need<DeviceBoxManager>(object);
  ThePlayer().weapon.mines = 3;
  ThePlayer().weapon.curmines = 1;
  ThePlayer().weapon.turret = false;
  EXPECT_TRUE(box.TryGiveResources());  // 5 and the turret
  ThePlayer().weapon.curmines = 0;
  EXPECT_TRUE(box.TryGiveResources());  // the one mine left
  EXPECT_EQ(ThePlayer().weapon.curmines, 1);
  EXPECT_EQ(box.remainingMines, 0);
  EXPECT_EQ(box.remainingTurrets, 0);
  ThePlayer().weapon.curmines = 0;
  ThePlayer().weapon.turret = false;
  EXPECT_FALSE(box.TryGiveResources());
  EXPECT_EQ(ThePlayer().weapon.curmines, 0);
  EXPECT_FALSE(ThePlayer().weapon.turret);
}

}  // namespace shamble::test
