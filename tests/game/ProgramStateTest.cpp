#include <gtest/gtest.h>

#include <string>

#include "game/GameTypes.h"
#include "platform/data/TypeRegistry.h"
#include "state/DebugControllerState.h"
#include "state/EnemyState.h"
#include "state/GameManagerState.h"
#include "state/LastLevelOutcomeState.h"
#include "state/MainMenuState.h"
#include "state/PlayerShootingState.h"
#include "state/PlayerState.h"
#include "state/ProgramState.h"
#include "state/SceneControllerState.h"
#include "state/TextMeshManagerState.h"
#include "support/Statics.h"

namespace shamble {

namespace {

OrderedJson DumpOfGameStatics() {
  TypeRegistry registry;
  RegisterGameTypes(registry);
  return registry.DumpStatics();
}

// Read before main(), before any test has touched the state: the declarations' own values.
const OrderedJson kBeforeMain = DumpOfGameStatics();

}  // namespace

TEST(ProgramState, TheDeclaredProgramStartValues) {
  const OrderedJson& s = ProgramStartValues();
  EXPECT_EQ(s, kBeforeMain);
  const struct {
    const char* name;
    nlohmann::json value;
  } cases[] = {
      {"MainMenu.MONEY", 0},
      {"MainMenu.LEVELS", 0},
      {"MainMenu.volume", 0.0},
      {"MainMenu.joystickSize", 0.0},
      {"MainMenu.ControlMode", ""},
      {"MainMenu.controlModeChosen", false},
      {"MainMenu.SelectedLevel", 1},
      {"PlayerShooting.GUN", 0},
      {"PlayerShooting.turret", true},
      {"PlayerShooting.mines", 3},
      {"PlayerShooting.curmines", 0},
      {"PlayerShooting.PointBlank", ""},
      {"Player.speed", 2.3},
      {"Player.HP", 150.0},
      {"Player.delay", 1.0},
      {"Player.curHP", 0.0},
      {"Player.PassCards", nlohmann::json::array()},
      {"Player.Player_Pos", {0.0, 0.0}},
      {"Player.maxMines", 3},
      {"Player.maxTurrets", 1},
      {"Player.remainingMines", 3},
      {"Player.remainingTurrets", 1},
      {"PlayerAIM.CamZoom", 6.0},
      {"PlayerAIM.HasTarget", false},
      {"Enemy.playerDetected", true},
      {"Finish.currentKills", 0},
      {"GameManager.CurrentDifficulty", "Normal"},
      {"GameManager.DamageMultiplier", 1.0},
      {"SceneController.hasVisitedLanguages", false},
      {"RenderResolutionManager.isHalfResolution", false},
      {"LastLevel.outcome", "None"},
      {"LastLevel.level", 0},
      {"LastLevel.moneyGained", 0},
      {"LastLevel.levelUnlocked", false},
      {"AdsManager.lastLevelAdTime", -1.0},
      {"AdsManager.answeredLevelEnd", 0},
      {"LastLevelOutcome.serial", 0},
      {"LevelOutcomeBanner.told", 0},
      {"MenuFocus.focused", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(s.contains(c.name));
    if (c.value.is_number_float()) {
      EXPECT_NEAR(s[c.name].get<double>(), c.value.get<double>(), 1e-6);
    } else {
      EXPECT_EQ(nlohmann::json(s[c.name]), c.value);
    }
  }
  // Seven of MainMenu, 21 of PlayerShooting, 13 of Player, eight more, four of the last level,
  // two of the ads, two of the menu's word on the last level (its count of ends, the one told)
  // and the menu's keyboard focus.
  EXPECT_EQ(s.size(), 7u + 21u + 13u + 8u + 4u + 2u + 2u + 1u);
}

TEST(ProgramState, ResetRestoresEveryClassWideField) {
  TypeRegistry registry;
  RegisterGameTypes(registry);
  // Change every registered field through the same path as --set.
  for (const auto& [name, value] : ProgramStartValues().items()) {
    std::string error;
    ASSERT_TRUE(registry.SetStatic(name, test::AnotherValue(name, value), error)) << name << ": " << error;
  }
  const OrderedJson changed = registry.DumpStatics();
  for (const auto& [name, value] : changed.items())
    EXPECT_NE(value, ProgramStartValues()[name]) << name << " kept its value";
  EnemyState::playerDetectedFlipFrame = 12;
  LastLevelOutcomeState::Record(LevelOutcome::Died, 3);
  DebugControllerState::QUZM =
      std::shared_ptr<DebugCommand>(reinterpret_cast<DebugCommand*>(8), [](DebugCommand*) {});
  ResetProgramState();
  EXPECT_EQ(registry.DumpStatics(), ProgramStartValues());
  EXPECT_EQ(EnemyState::playerDetectedFlipFrame, -1);
  EXPECT_EQ(LastLevelOutcomeState::outcome, LevelOutcome::None);
  EXPECT_EQ(LastLevelOutcomeState::level, 0);
  EXPECT_EQ(LastLevelOutcomeState::serial, 0);
  EXPECT_FALSE(DebugControllerState::QUZM);
  EXPECT_FALSE(DebugControllerState::MARBLEKNOT);
  EXPECT_EQ(SceneControllerState::instance.id(), ObjectId{});
  EXPECT_EQ(TextMeshManagerState::Instance.id(), ObjectId{});
  EXPECT_EQ(GameManagerState::CurrentDifficulty, Difficulty::Normal);
  EXPECT_EQ(static_cast<int>(Difficulty::Hard), 2);
}

TEST(ProgramState, SetReachesTheFieldsByTheirClassNames) {
  TypeRegistry registry;
  RegisterGameTypes(registry);
  std::string error;
  ASSERT_TRUE(registry.SetStaticFromText("Player.curHP", "75", error)) << error;
  ASSERT_TRUE(registry.SetStaticFromText("MainMenu.ControlMode", "Mouse", error)) << error;
  ASSERT_TRUE(registry.SetStaticFromText("GameManager.CurrentDifficulty", "Easy", error)) << error;
  ASSERT_TRUE(registry.SetStaticFromText("Player.PassCards", R"(["Blue"])", error)) << error;
  EXPECT_EQ(PlayerState::curHP, 75.0f);
  EXPECT_EQ(MainMenuState::ControlMode, ControlMode::Mouse);
  EXPECT_EQ(GameManagerState::CurrentDifficulty, Difficulty::Easy);
  EXPECT_EQ(PlayerState::PassCards, std::vector<std::string>{"Blue"});
  EXPECT_FALSE(registry.SetStaticFromText("GameManager.CurrentDifficulty", "Medium", error));
  EXPECT_FALSE(registry.SetStaticFromText("Player.curHp", "1", error));
  // The control mode takes only the names the preference stores, and keeps its value otherwise.
  EXPECT_FALSE(registry.SetStaticFromText("MainMenu.ControlMode", "Gamepad", error));
  EXPECT_NE(error.find("\"Touch\", \"Mouse\""), std::string::npos) << error;
  EXPECT_EQ(MainMenuState::ControlMode, ControlMode::Mouse);
  EXPECT_EQ(registry.DumpStatics()["MainMenu.ControlMode"], "Mouse");
  ResetProgramState();
  EXPECT_EQ(registry.DumpStatics()["MainMenu.ControlMode"], "");
}

}  // namespace shamble
