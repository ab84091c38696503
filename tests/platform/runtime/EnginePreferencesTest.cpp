/*
 * Checks when preferences reach the disk: setting a value changes memory only, while a scene load
 * or an engine shutdown writes it out.
 */
#include <gtest/gtest.h>

#include "platform/store/Preferences.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace shamble::test {

class EnginePreferencesTest : public EngineTest {
 protected:
  EnginePreferencesTest() { Preferences::Open(home / "preferences.json"); }
  ~EnginePreferencesTest() override { Preferences::Close(); }
  int32_t OnDisk(const char* key) {
    // A second store reads the file afresh, bypassing the open one; -1 means the key is not there
    // yet.
    PreferenceStore reread(home / "preferences.json");
    return reread.ReadInt(key, -1);
  }
  TempFolder home;
};

TEST_F(EnginePreferencesTest, SceneLoadsAndANormalQuitWriteWhatWasSet) {
  AddScene("A", [](World&) {});
  AddScene("B", [](World&) {});
  engine->Start(0);
  Preferences::WriteInt("money", 20);
  Frames(3);
  EXPECT_EQ(OnDisk("money"), -1);  // set changes memory only
  world().LoadScene(1);
  Frames(1);
  EXPECT_EQ(OnDisk("money"), 20);

  Preferences::WriteInt("money", 40);
  Frames(1);
  EXPECT_EQ(OnDisk("money"), 20);
  engine->Shutdown();
  EXPECT_EQ(OnDisk("money"), 40);
}

}  // namespace shamble::test
