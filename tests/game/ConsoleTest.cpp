#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "devtools/DebugController.h"
#include "platform/core/Log.h"
#include "platform/store/Preferences.h"
#include "state/DebugControllerState.h"
#include "state/GameState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

class ConsoleTest : public MenuTest {
 protected:
  DebugController& MakeConsole() {
    DebugController* console = nullptr;
    Make("Console", [&](GameObject& root) { console = &root.Add<DebugController>(); });
    return *console;
  }
  // A fresh menu and console with `line` typed and run; `check` sees both before they go again.
  void RunLine(const std::string& line, const std::function<void(MainMenu&, DebugController&)>& check) {
    Preferences::EraseAll();
    MainMenu& menu = MakeMenu();
    DebugController& console = MakeConsole();
    console.OnToggleDebug();
    console.SetTyped(line);
    console.OnReturn();
    check(menu, console);
    world().Destroy(&menu.gameObject());
    world().Destroy(&console.gameObject());
    Frames(1);
  }
};

}  // namespace

TEST_F(ConsoleTest, ALineRunsEveryCommandWhoseIdItContainsOnceInListOrder) {
  const struct {
    const char* line;
    int money;
    int levels;
  } cases[] = {
      {"quzm", 1000, 1},
      {"QUZM", 0, 1},
      {"give me quzm now", 1000, 1},
      {"quzm marbleknot", 1000, 6},
      {"quzm quzm", 1000, 1},
      {"MARBLEKNOT", 0, 1},
      {"marbleknot", 0, 6},
      {"", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RunLine(c.line, [&c](MainMenu& menu, DebugController& console) {
      EXPECT_EQ(Game().mainMenu.MONEY, c.money);
      EXPECT_EQ(Game().mainMenu.LEVELS, c.levels);
      EXPECT_EQ(Need<Label>(menu.moneytext).text, std::to_string(c.money));
      EXPECT_EQ(console.typed(), "");
      EXPECT_TRUE(console.open());
    });
  }
  ASSERT_TRUE(Game().console.QUZM);
  EXPECT_EQ(Game().console.QUZM->commandId(), "quzm");
  EXPECT_EQ(Game().console.MARBLEKNOT->commandFormat(), "MARBLEKNOT");
}

TEST_F(ConsoleTest, ItsKeysOpenCloseAndSubmitAndAClosedConsoleKeepsTheLine) {
  MakeMenu();
  DebugController& console = MakeConsole();
  console.SetTyped("quzm");
  Tap(Key::Return);
  EXPECT_EQ(Game().mainMenu.MONEY, 0) << "closed: nothing runs";
  EXPECT_EQ(console.typed(), "quzm");
  Tap(Key::F1);
  Tap(Key::F1);
  Tap(Key::F1);
  EXPECT_TRUE(console.open());
  EXPECT_EQ(console.typed(), "quzm") << "closing and opening keeps the text";
  Tap(Key::KeypadEnter);
  EXPECT_EQ(Game().mainMenu.MONEY, 1000);
  EXPECT_EQ(console.typed(), "");
}

// Under its field the console says what each command that ran did, after the line that ran
// them; a line that runs nothing says nothing at all.
TEST_F(ConsoleTest, ItSaysWhatEachCommandThatRanDidAndNothingForAnUnmatchedLine) {
  const struct {
    const char* line;
    std::vector<std::string> said;
  } cases[] = {
      {"quzm", {"> quzm", "quzm: 1000 money added, 1000 in all"}},
      {"quzm marbleknot",
       {"> quzm marbleknot", "quzm: 1000 money added, 1000 in all", "marbleknot: all 6 levels unlocked"}},
      {"hello", {}},
      {"QUZM", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RunLine(c.line, [&c](MainMenu&, DebugController& console) { EXPECT_EQ(console.said(), c.said); });
  }
}

// The keys typed into the open console reach the console alone: "marbleknot" holds an M, which
// everywhere else in the menu switches the control mode.
TEST_F(ConsoleTest, KeysTypedIntoTheConsoleNeverReachTheGame) {
  MakeMenu();
  DebugController& console = MakeConsole();
  ASSERT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse);
  Tap(Key::F1);
  ASSERT_TRUE(console.open());
  for (const char letter : std::string("marbleknot")) {
    const Key key = *KeyFromName(std::string(1, static_cast<char>(letter - 'a' + 'A')));
    keys.queue.push_back([key, letter](InputState& s) {
      s.PressKey(key);
      s.Type(std::string(1, letter));
    });
    Frames(1);
    keys.queue.push_back([key](InputState& s) { s.ReleaseKey(key); });
    Frames(1);
  }
  console.SetTyped("marbleknot");  // what the field made of it (the GUI pass is not run here)
  Tap(Key::Return);
  EXPECT_EQ(Game().mainMenu.LEVELS, 6);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse) << "M typed into the console switched the mode";
  EXPECT_FALSE(Game().mainMenu.controlModeChosen);
  Tap(Key::F1);  // closed: M is the game's again
  Tap(Key::M);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Touch);
}

TEST_F(ConsoleTest, WithoutAMenuItSaysSoAndTheCommandsOutliveNoMenu) {
  DebugController& console = MakeConsole();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "MainMenu instance not found in the scene."));
  console.OnToggleDebug();
  console.SetTyped("quzm marbleknot");
  console.OnReturn();
  EXPECT_EQ(Game().mainMenu.MONEY, 0);

  MainMenu& menu = MakeMenu();
  DebugController& second = MakeConsole();
  world().Destroy(&menu.gameObject());
  Frames(1);
  Game().console.QUZM->Invoke();  // the menu is gone: the handle finds nothing
  EXPECT_EQ(Game().mainMenu.MONEY, 0);
  EXPECT_TRUE(second.commandList.size() == 2 && second.commandList[0] == Game().console.QUZM);
}

}  // namespace shamble::test
