#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/EditorFixture.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace shamble::test {
namespace {

class EditorFlowTest : public EditorTest {
 protected:
  // Leaves the editor as any way out does: the next scene replaces it.
  void Leave() { world().LoadSceneNow(0); }
  // The editor's scene again, as the fixture makes it: a camera, then the palette and the rest.
  void Again(const std::vector<int>& stocks) {
    world().LoadSceneNow(1);
    buttons.clear();
    items.clear();
    previews.clear();
    GameObject& cameraObject = world().CreateObject("Main Camera");
    camera = &cameraObject.Add<Camera>();
    camera->isMain = true;
    camera->SetOrthographic(true);
    cameraObject.transform().SetPosition({0, 0, -10});
    Build(stocks);
  }
  std::string RecoveryFile() const { return home / "savegame.recovery.json"; }
  size_t ItemsIn(const std::string& file) {
    std::string error;
    const auto data = GameStateManager::FromJson(TextOf(file), file, error);
    EXPECT_TRUE(data) << error;
    return data ? data->placedItems.size() : 0;
  }
};

TEST_F(EditorFlowTest, SavingAndLoadingSaySoOnScreen) {
  Build({3});
  Keys({Key::RightBracket});
  EXPECT_EQ(state->message(), "No saved layout yet: [ saves one");
  Click(0);
  Press(0, {1, 1});
  Keys({Key::LeftBracket});
  EXPECT_EQ(state->message(), "Layout saved");
  Keys({Key::RightBracket});
  EXPECT_EQ(state->message(), "Layout loaded");
  WriteFileAtomic(SaveFile(), "{\"playerPosition\":");
  Keys({Key::RightBracket});
  EXPECT_EQ(state->message(), "The saved layout cannot be read; nothing changed");
  // A save file that cannot be written (the disk fills up ten bytes in).
  InterruptNextWriteForTesting(10, [] {});
  Keys({Key::LeftBracket});
  EXPECT_EQ(state->message(), "The layout could not be saved");
}

// Leaving with items that were never saved, or changed since, keeps them beside the save file
// and never over it; a saved layout, or none, leaves nothing behind. The next visit says so.
TEST_F(EditorFlowTest, LeavingWithUnsavedItemsKeepsThemBesideTheSaveFile) {
  const struct {
    int before;  // items placed before the save
    bool save;
    int after;     // placed after it
    int recovery;  // items in the recovery copy, -1 for none written
  } cases[] = {{2, false, 0, 2}, {1, true, 0, -1}, {1, true, 1, 2}, {0, false, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + (c.save ? " saved, " : " unsaved, ") + std::to_string(c.after) +
                 " after");
    std::remove(SaveFile().c_str());
    std::remove(RecoveryFile().c_str());
    Again({5});
    for (int i = 0; i < c.before; ++i) {
      Click(0);
      Press(0, {static_cast<float>(i), 1});
    }
    if (c.save) Keys({Key::LeftBracket});
    for (int i = 0; i < c.after; ++i) {
      Click(0);
      Press(0, {static_cast<float>(i), -2});
    }
    Frames(1);
    Leave();
    if (c.recovery < 0) {
      EXPECT_FALSE(FileExists(RecoveryFile()));
    } else {
      ASSERT_TRUE(FileExists(RecoveryFile()));
      EXPECT_EQ(ItemsIn(RecoveryFile()), static_cast<size_t>(c.recovery));
      EXPECT_TRUE(Log::Contains(LogLevel::Info, "was kept in " + RecoveryFile()));
      // The next editor says where the layout went.
      Again({5});
      EXPECT_EQ(state->message(), "Your unsaved layout was kept in savegame.recovery.json");
    }
    if (c.save) {
      EXPECT_EQ(ItemsIn(SaveFile()), static_cast<size_t>(c.before)) << "the save file stays as saved";
    }
    EXPECT_EQ(FileExists(SaveFile()), c.save);
  }
}

}  // namespace
}  // namespace shamble::test
