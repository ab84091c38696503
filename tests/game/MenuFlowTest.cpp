/*
 * Checks the flow around the menus: moving between scenes, fading, music volume, quitting and the
 * gamepad pointer. Each test builds small objects in code, runs a number of frames and then reads
 * the world, the log or the program-wide state. FlowTest replaces scene 0 with one that creates a
 * SceneController each time it loads, which is what brings up the question of duplicates.
 * LoadSceneNow switches at once, while LoadScene and a SceneLoader's button leave a load pending
 * for the next frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "devtools/DebugController.h"
#include "menus/BackgroundMusicController.h"
#include "menus/FadeManager.h"
#include "menus/MenuPointer.h"
#include "menus/QuitGameOnEscape.h"
#include "menus/SceneController.h"
#include "menus/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/system/Program.h"
#include "platform/ui/Button.h"
#include "state/GameState.h"

namespace shamble::test {

namespace {

// Scene 0 holds a controller on an object of its own beside the menu's other objects.
class FlowTest : public MenuTest {
 protected:
  FlowTest() {
    world().scenes().Set(0, "MainMenu", CodeSceneLoader([](World& w) {
                           w.CreateObject("SceneController").Add<SceneController>();
                           w.CreateObject("Menu");
                         }));
    // The quit request belongs to the program and not to the world, so it is cleared both before
    // and after each test; otherwise one test's Escape would show up in the next.
    Program::ResetQuit();
  }
  ~FlowTest() override { Program::ResetQuit(); }
  std::string Scene() { return world().activeScene().name; }
};

}  // namespace

TEST_F(FlowTest, TheLanguageScreenComesOncePerRunAndNotAfterAReset) {
  ASSERT_TRUE(world().LoadSceneNow(0));
  EXPECT_EQ(Scene(), "MainMenu");
  Frames(1);  // the controller's first frame asks for the language screen
  Frames(1);
  EXPECT_EQ(Scene(), "Languages");
  EXPECT_TRUE(Game().sceneController.hasVisitedLanguages);
  ASSERT_TRUE(world().FindFirst<SceneController>()) << "it survives the load";

  world().LoadScene("MainMenu");  // the language screen's way on
  // The loader creates a second controller beside the one that survived, and these frames carry
  // out the load and let the extra one go.
  Frames(3);
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_EQ(world().FindAll<SceneController>().size(), 1u) << "the duplicate went";
  EXPECT_TRUE(world().Find("Menu")) << "and took nothing else with it";
  world().LoadScene(0);  // a reset
  // One frame does the load, and the two after it are as many as the first visit needed to reach
  // the language screen, so a second request would show here.
  Frames(3);
  EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(FlowTest, FadeInClearsTheImageOverItsDurationAndFadeOutCoversTheScreen) {
  // At 60 frames a second opacity falls from 1 to 0 in a straight line: 300 frames are 5 s of 10,
  // which leaves 0.5. A duration of 0 has to be clear with no frame run, and 60 frames for 0.5 s
  // run past the end without leaving 0.
  const struct {
    float duration;
    int frames;  // after creation
    float alpha;
  } cases[] = {{0.0f, 0, 0.0f}, {10.0f, 300, 0.5f}, {10.0f, 600, 0.0f}, {0.5f, 60, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.duration) + " s, " + std::to_string(c.frames) + " frames");
    Image* image = nullptr;
    Make("Fade", [&](GameObject& root) {
      image = &root.Add<Image>();
      // The image starts at opacity 0, so the 0.5 expected halfway can only come from the fade
      // setting it to opaque first.
      image->color = {0.1f, 0.2f, 0.3f, 0.0f};
      FadeManager& fade = root.Add<FadeManager>();
      fade.fadeImage = image;
      fade.fadeDuration = c.duration;
    });
    EXPECT_FALSE(image->raycastTarget) << "it never blocks the menu under it";
    Frames(c.frames);
    EXPECT_NEAR(image->color.a, c.alpha, 0.02f);
    EXPECT_FLOAT_EQ(image->color.b, 0.3f) << "only the opacity moves";
    // The image goes before the next row, and the frame after it lets the removal take place.
    world().Destroy(&image->gameObject());
    Frames(1);
  }
  Image* image = nullptr;
  FadeManager* fade = nullptr;
  Make("Cover", [&](GameObject& root) {
    image = &root.Add<Image>();
    fade = &root.Add<FadeManager>();
    fade->fadeDuration = 1.0f;
  });
  // Here the image is handed over after Make has returned, and FadeOut is called before any frame
  // runs.
  fade->fadeImage = image;
  fade->FadeOut();
  EXPECT_TRUE(image->raycastTarget);
  Frames(30);
  EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
  // 70 frames in all pass the 60 that the fade takes, so opacity must stop at exactly 1.
  Frames(40);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_TRUE(image->raycastTarget);
}

TEST_F(FlowTest, SceneLoaderLoadsOnlyASceneThatExists) {
  const struct {
    const char* name;
    const char* line;  // the log line
    bool loads;
  } cases[] = {{"", "Scene name is not set!", false},
               {"Nowhere", "Scene \"Nowhere\" is not in the scene list; nothing is loaded", false},
               {"Languages", "Loading scene: Languages", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a line logged by an earlier row could satisfy the check below.
    Log::Clear();
    const std::string before = Scene();
    Button* button = nullptr;
    Make("Button", [&](GameObject& root) {
      button = &root.Add<Button>();
      root.Add<SceneLoader>().sceneName = c.name;
    });
    button->Click();
    EXPECT_TRUE(Log::Contains(c.loads ? LogLevel::Info : LogLevel::Error, c.line));
    // The click only asks for the load; the active scene changes in the frame after it.
    EXPECT_EQ(world().SceneLoadPending(), c.loads);
    Frames(1);
    EXPECT_EQ(Scene(), c.loads ? "Languages" : before);
  }
}

TEST_F(FlowTest, TheMusicFollowsTheVolumeAndWithoutASourceSaysSoOnce) {
  Game().mainMenu.volume = 0.6f;
  SoundSource* source = nullptr;
  Make("Music", [&](GameObject& root) {
    source = &root.Add<SoundSource>();
    root.Add<BackgroundMusicController>();
  });
  // No frame has run yet: the volume is already taken over when the object is made.
  EXPECT_FLOAT_EQ(source->volume, 0.6f);
  Game().mainMenu.volume = 0.2f;
  Frames(1);
  EXPECT_FLOAT_EQ(source->volume, 0.2f);

  Make("Silent", [](GameObject& root) { root.Add<BackgroundMusicController>(); });
  Frames(5);
  int lines = 0;
  // Each match adds 1, so a message repeated in each of the five frames would give 5.
  for (const LogEntry& e : Log::Entries())
    lines += e.text == "No SoundEmitter component found on this SceneNode.";
  EXPECT_EQ(lines, 1);
}

TEST_F(FlowTest, EscapeQuitsUnlessTheConsoleHasIt) {
  Make("Quit", [](GameObject& root) { root.Add<QuitGameOnEscape>(); });
  MakeMenu();
  DebugController* console = nullptr;
  Make("Console", [&](GameObject& root) { console = &root.Add<DebugController>(); });
  // The first toggle opens the console, and it stays open through the Escape below.
  console->OnToggleDebug();
  Tap(Key::Escape);
  EXPECT_FALSE(Program::QuitRequested());
  console->OnToggleDebug();
  // Lets the release queued by Tap take effect, so that the next Tap is a new press and not a key
  // held down.
  Frames(1);
  Tap(Key::Escape);
  EXPECT_TRUE(Program::QuitRequested());
}

}  // namespace shamble::test

namespace shamble::test {

TEST_F(FlowTest, AGamepadIsAPointerWhileAMenuSceneRunsAndTouchesAgainInALevel) {
  world().scenes().Set(2, "Languages",
                       CodeSceneLoader([](World& w) { w.CreateObject("Pointer").Add<MenuPointer>(); }));
  EXPECT_FALSE(Input::State().gamepadPointer());
  ASSERT_TRUE(world().LoadSceneNow(2));
  EXPECT_TRUE(Input::State().gamepadPointer());
  // Scene 1 creates no objects, so the MenuPointer is gone after the load and the pointer mode has
  // to end with it.
  ASSERT_TRUE(world().LoadSceneNow(1));
  EXPECT_FALSE(Input::State().gamepadPointer());
}

}  // namespace shamble::test
