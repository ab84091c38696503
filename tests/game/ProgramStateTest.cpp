#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "menus/TextMeshManager.h"
#include "platform/data/TypeRegistry.h"
#include "state/GameState.h"
#include "state/ProgramState.h"
#include "support/Statics.h"

namespace shamble {

namespace {

// The registry lives only for this call. The dump is returned by value, so it stays a snapshot
// even after the fields change.
OrderedJson DumpOfGameStatics() {
  TypeRegistry registry;
  RegisterGameTypes(registry);
  return registry.DumpStatics();
}

// Read before main(), before any test has touched the state: the declarations' own values.
const OrderedJson kBeforeMain = DumpOfGameStatics();

// The class-wide fields as a freshly constructed state holds them; the program's state is put
// back as it was.
OrderedJson ProgramStartValues() {
  const GameState kept = Game();
  Game() = GameState{};
  OrderedJson values = DumpOfGameStatics();
  Game() = kept;
  return values;
}

// How many of the state's parts differ between `a` and `b`. The bindings name every member of
// GameState, so a part added there stops this from compiling until it is listed here, and the
// tests below change it too.
int PartsDiffering(const GameState& a, const GameState& b) {
  const auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17] = a;
  const auto& [b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15, b16, b17] = b;
  return (a1 != b1) + (a2 != b2) + (a3 != b3) + (a4 != b4) + (a5 != b5) + (a6 != b6) + (a7 != b7) +
         (a8 != b8) + (a9 != b9) + (a10 != b10) + (a11 != b11) + (a12 != b12) + (a13 != b13) + (a14 != b14) +
         (a15 != b15) + (a16 != b16) + (a17 != b17);
}
constexpr int kParts = 17;

}  // namespace

TEST(ProgramState, TheDeclaredProgramStartValues) {
  const OrderedJson s = ProgramStartValues();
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
  const OrderedJson start = ProgramStartValues();
  // Change every registered field through the same path as --set.
  for (const auto& [name, value] : start.items()) {
    std::string error;
    ASSERT_TRUE(registry.SetStatic(name, test::AnotherValue(name, value), error)) << name << ": " << error;
  }
  const OrderedJson changed = registry.DumpStatics();
  for (const auto& [name, value] : changed.items())
    EXPECT_NE(value, start[name]) << name << " kept its value";
  Game().enemies.playerDetectedFlipFrame = 12;
  Game().lastLevelOutcome.Record(LevelOutcome::Died, 3);
  Game().console.QUZM =
      std::shared_ptr<DebugCommand>(reinterpret_cast<DebugCommand*>(8), [](DebugCommand*) {});
  ResetProgramState();
  EXPECT_EQ(registry.DumpStatics(), start);
  EXPECT_EQ(Game().enemies.playerDetectedFlipFrame, -1);
  EXPECT_EQ(Game().lastLevelOutcome.outcome, LevelOutcome::None);
  EXPECT_EQ(Game().lastLevelOutcome.level, 0);
  EXPECT_EQ(Game().lastLevelOutcome.serial, 0);
  EXPECT_FALSE(Game().console.QUZM);
  EXPECT_FALSE(Game().console.MARBLEKNOT);
  EXPECT_EQ(Game().sceneController.instance.id(), ObjectId{});
  EXPECT_EQ(Game().textMeshManager.Instance.id(), ObjectId{});
  EXPECT_EQ(Game().gameManager.CurrentDifficulty, Difficulty::Normal);
  EXPECT_EQ(static_cast<int>(Difficulty::Hard), 2);
  EXPECT_EQ(Game(), GameState{});
}

// Values with no data name are what a restore of the named fields alone would miss: changing
// them leaves the dump as it was, yet a reset must put them back as well.
TEST(ProgramState, ResetRestoresWhatHasNoDataName) {
  ResetProgramState();
  const OrderedJson named = DumpOfGameStatics();
  TextMeshManager manager;
  Game().enemies.playerDetectedFlipFrame = 12;
  Game().lastLevel.moneyAtStart = 40;
  Game().console.consoleOpen = true;
  Game().textMeshManager.Instance = &manager;
  Game().pause.open = true;
  Game().levelEditor.recoveryWritten = true;
  Game().config.communityUrl = "https://example.org/";
  EXPECT_EQ(DumpOfGameStatics(), named);
  EXPECT_EQ(PartsDiffering(Game(), GameState{}), 7);
  ResetProgramState();
  EXPECT_EQ(PartsDiffering(Game(), GameState{}), 0);
}

// A reset assigns a fresh state: a default changed in any state struct, or a part added to
// GameState, is what it restores, with nothing to list twice.
TEST(ProgramState, ResetRestoresEveryPartToAFreshlyConstructedOne) {
  GameState& g = Game();
  g.players.front().curHP = 3.0f;
  g.players.front().weapon.curMagazine = 9;
  g.players.front().aim.CamZoom = 8.0f;
  g.players.emplace_back();
  g.mainMenu.MONEY = 5;
  g.gameManager.DamageMultiplier = 2.0f;
  g.enemies.playerDetected = false;
  g.finish.currentKills = 4;
  g.lastLevel.level = 2;
  g.lastLevelOutcome.Record(LevelOutcome::Escaped, 2);
  g.ads.lastLevelAdTime = 10.0f;
  g.config.houseAdFailureShare = 1.0f;
  g.console.consoleOpen = true;
  g.sceneController.hasVisitedLanguages = true;
  TextMeshManager manager;
  g.textMeshManager.Instance = &manager;
  g.renderResolution.isHalfResolution = true;
  g.menuFocus.focused = "GUI Play";
  g.outcomeBanner.told = 1;
  g.pause.open = true;
  g.levelEditor.recoveryWritten = true;
  EXPECT_EQ(PartsDiffering(g, GameState{}), kParts);
  ResetProgramState();
  EXPECT_EQ(PartsDiffering(g, GameState{}), 0);
  ASSERT_EQ(g.players.size(), 1u);
  EXPECT_EQ(&ThePlayer(), &g.players.front());
  EXPECT_EQ(ThePlayer().HP, PlayerState{}.HP);
  EXPECT_EQ(ThePlayer().curHP, PlayerState{}.curHP);
  EXPECT_EQ(ThePlayer().weapon.mines, WeaponState{}.mines);
  EXPECT_EQ(ThePlayer().aim.CamZoom, AimState{}.CamZoom);
}

// The registry finds a field afresh at each use, so its binding holds across the reset that
// replaces the state it points into (the players' storage among it).
TEST(ProgramState, TheRegistryFollowsTheStateAcrossAReset) {
  TypeRegistry registry;
  RegisterGameTypes(registry);
  Game().players.resize(8);
  ResetProgramState();
  std::string error;
  ASSERT_TRUE(registry.SetStaticFromText("PlayerShooting.curMagazine", "12", error)) << error;
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 12);
  EXPECT_EQ(registry.DumpStatics()["PlayerShooting.curMagazine"], 12);
  ResetProgramState();
}

TEST(ProgramState, SetReachesTheFieldsByTheirClassNames) {
  TypeRegistry registry;
  RegisterGameTypes(registry);
  std::string error;
  ASSERT_TRUE(registry.SetStaticFromText("Player.curHP", "75", error)) << error;
  ASSERT_TRUE(registry.SetStaticFromText("MainMenu.ControlMode", "Mouse", error)) << error;
  ASSERT_TRUE(registry.SetStaticFromText("GameManager.CurrentDifficulty", "Easy", error)) << error;
  ASSERT_TRUE(registry.SetStaticFromText("Player.PassCards", R"(["Blue"])", error)) << error;
  EXPECT_EQ(ThePlayer().curHP, 75.0f);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse);
  EXPECT_EQ(Game().gameManager.CurrentDifficulty, Difficulty::Easy);
  EXPECT_EQ(ThePlayer().PassCards, std::vector<std::string>{"Blue"});
  EXPECT_FALSE(registry.SetStaticFromText("GameManager.CurrentDifficulty", "Medium", error));
  EXPECT_FALSE(registry.SetStaticFromText("Player.curHp", "1", error));
  // The control mode takes only the names the preference stores, and keeps its value otherwise.
  EXPECT_FALSE(registry.SetStaticFromText("MainMenu.ControlMode", "Gamepad", error));
  EXPECT_NE(error.find("\"Touch\", \"Mouse\""), std::string::npos) << error;
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse);
  EXPECT_EQ(registry.DumpStatics()["MainMenu.ControlMode"], "Mouse");
  ResetProgramState();
  EXPECT_EQ(registry.DumpStatics()["MainMenu.ControlMode"], "");
}

}  // namespace shamble
