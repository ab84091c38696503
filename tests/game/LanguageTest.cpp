/*
 * Drives the language selector, the story text toggle, the difficulty label and a world text with
 * the project's own translations, and checks what each label reads after the language changes. The
 * fixture loads the locales before each test and clears them afterwards, because localization is
 * reached through static calls and would otherwise carry over. Tests build their objects, then
 * press keys or select a locale, and step frames where a change comes late. Expected strings are
 * looked up at the moment of the check, so a lookup has to follow the switch it is meant to
 * reflect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menus/DifficultyUIManager.h"
#include "menus/GameManager.h"
#include "menus/LanguageSelector.h"
#include "menus/TextMeshManager.h"
#include "platform/locale/Localization.h"
#include "platform/locale/LocalizedLabel.h"
#include "platform/render/TextMesh.h"
#include "platform/store/Preferences.h"
#include "state/GameManagerState.h"
#include "state/GameState.h"
#include "state/TextMeshManagerState.h"
#include "uikit/LocalizeTextMesh.h"

namespace shamble::test {

namespace {

// The order matters: a language's place here is the index the selector reports and stores, so 0 is
// English, 1 German and 2 Russian.
const std::vector<Locale> kThree = {{"en", "English"}, {"de", "Deutsch"}, {"ru", "Русский"}};

// The project's PO files with three of their languages; scene 3 is a level with two story texts.
class LanguageTest : public MenuTest {
 protected:
  LanguageTest() {
    Localization::Load(std::string(SHAMBLE_SOURCE_DIR) + "/data/locale", kThree);
    AddScene("Story", [](World& w) {
      for (const char* name : {"Intro", "Hint"}) w.CreateObject(name).SetTag("Text");
    });
  }
  ~LanguageTest() override { Localization::Reset(); }

  // The label fields are set inside the Make callback, and the tests read the language name
  // straight after this returns, with no frame stepped in between.
  LanguageSelector& MakeSelector() {
    LanguageSelector* selector = nullptr;
    Make("Languages", [&](GameObject& root) {
      selector = &root.Add<LanguageSelector>();
      GameObject& name = world().CreateObject("Name", &root.transform());
      selector->languageText = &name.Add<Label>();
      GameObject& example = world().CreateObject("Example", &root.transform());
      example.Add<Label>();
      selector->localizedText = &example.Add<LocalizedLabel>();
    });
    return *selector;
  }
  static std::string Text(const char* table, const std::string& key) {
    return Localization::Text({table, key});
  }
  // Goes by each object's own active flag, so a hidden parent would not lower the count.
  int Visible(const char* tag) {
    int n = 0;
    for (GameObject* o : world().FindAllTagged(tag, true)) n += o->ownActive() ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(LanguageTest, LeftAndRightWrapRoundTheLanguagesAndStoreTheIndex) {
  LanguageSelector& selector = MakeSelector();
  EXPECT_EQ(selector.languageText->text, "English");
  // Starting from 0, D gives 1 and Right Arrow 2, D wraps from 2 to 0, A wraps back from 0 to 2,
  // and Left Arrow gives 1.
  const struct {
    Key key;
    int index;
  } presses[] = {{Key::D, 1}, {Key::RightArrow, 2}, {Key::D, 0}, {Key::A, 2}, {Key::LeftArrow, 1}};
  for (const auto& p : presses) {
    Tap(p.key);
    EXPECT_EQ(selector.languageIndex(), p.index);
    EXPECT_EQ(Localization::SelectedLocale()->code, kThree[static_cast<size_t>(p.index)].code);
    // The fallback of -1 is no valid index, so a missing entry fails the check instead of passing
    // as English.
    EXPECT_EQ(Preferences::ReadInt("SelectedLanguageIndex", -1), p.index);
  }
  // D and Right Arrow together step once; A and D together go back and forth.
  keys.queue.push_back([](InputState& s) {
    s.PressKey(Key::D);
    s.PressKey(Key::RightArrow);
  });
  Frames(1);
  // The presses above ended at 1, so one step gives 2; a step for each key would have wrapped to
  // 0.
  EXPECT_EQ(selector.languageIndex(), 2);
  keys.queue.push_back([](InputState& s) {
    // D is still held from the frame before and has to come up first, so that pressing it below
    // counts as a new press.
    s.ReleaseKey(Key::D);
    s.ReleaseKey(Key::RightArrow);
    s.PressKey(Key::A);
    s.PressKey(Key::D);
  });
  Frames(1);
  // Either order ends where it began: 2 to 1 and back, or 2 to 0 and back.
  EXPECT_EQ(selector.languageIndex(), 2);
}

TEST_F(LanguageTest, TheLabelsChangeOneFrameAndATenthOfASecondAfterThePress) {
  LanguageSelector& selector = MakeSelector();
  const std::string english = selector.localizedText->text;
  ASSERT_FALSE(english.empty());
  selector.NextLanguage();
  Frames(6);  // one frame and 0.083 s
  EXPECT_EQ(selector.languageText->text, "English");
  // Eight frames in all: one, then 7/60 s, about 0.117 s, which is past the tenth of a second.
  Frames(2);
  EXPECT_EQ(selector.languageText->text, "Deutsch");
  EXPECT_EQ(selector.localizedText->text, Text("StringExampleTable", "exampleKey"));
  EXPECT_NE(selector.localizedText->text, english);
}

TEST_F(LanguageTest, WithoutLanguagesTheKeysDoNothingButReturnStillGoesOn) {
  // Drops what the fixture loaded, and must come before the selector is made, since the error is
  // expected as soon as it exists.
  Localization::Reset();
  LanguageSelector& selector = MakeSelector();
  EXPECT_TRUE(
      Log::Contains(LogLevel::Error, "No locales found. Please add locales to the Localization Settings."));
  Tap(Key::D);
  Tap(Key::A);
  EXPECT_EQ(selector.languageIndex(), 0);
  EXPECT_FALSE(Preferences::Has("SelectedLanguageIndex"));
  Tap(Key::Return);
  Frames(1);
  EXPECT_EQ(world().activeScene().name, "MainMenu");
}

TEST_F(LanguageTest, StoryTextsStayAsChosenAcrossLoadsAndTheFeedbackFollowsTheLanguage) {
  Label* feedback = nullptr;
  Make("Manager", [&](GameObject& root) {
    feedback = &world().CreateObject("Feedback").Add<Label>();
    feedback->text = "scene text";
    TextMeshManager& m = root.Add<TextMeshManager>();
    m.feedbackText = feedback;
    m.storylinesAppear.SetRef({"UI Feedback", "storylines_appear"});
    m.storylinesDisappear.SetRef({"UI Feedback", "storylines_disappear"});
  });
  // This pointer is used across the scene loads below, so the test also relies on the manager
  // outliving them.
  TextMeshManager* manager = Game().textMeshManager.Instance.Get();
  ASSERT_TRUE(manager);
  EXPECT_EQ(feedback->text, "scene text") << "until the first toggle";
  ASSERT_TRUE(world().LoadSceneNow(3));
  EXPECT_EQ(Visible("Text"), 2);
  manager->ToggleTextMeshes();
  EXPECT_EQ(Visible("Text"), 0);
  // The load creates Intro and Hint afresh, so a count of 0 means the manager applied its earlier
  // choice to the new objects.
  ASSERT_TRUE(world().LoadSceneNow(3));
  EXPECT_EQ(Visible("Text"), 0) << "hidden right after the load";

  // A duplicate from a reloaded scene goes without showing the texts again.
  Make("Manager", [](GameObject& root) { root.Add<TextMeshManager>(); });
  Frames(1);
  EXPECT_EQ(Visible("Text"), 0);
  EXPECT_EQ(world().FindAll<TextMeshManager>().size(), 1u);

  // The feedback label lives in the first scene; give the manager one here.
  feedback = &world().CreateObject("Feedback").Add<Label>();
  manager->feedbackText = feedback;
  manager->ToggleTextMeshes();
  // The texts are hidden at this point: the first toggle shows them and the second hides them
  // again, which leaves the "disappear" line in the new label.
  manager->ToggleTextMeshes();
  EXPECT_EQ(feedback->text, Text("UI Feedback", "storylines_disappear"));
  Localization::SelectLocale("de");
  EXPECT_EQ(feedback->text, Text("UI Feedback", "storylines_disappear"));
  EXPECT_NE(feedback->text, Localization::Text({"UI Feedback", "storylines_appear"}));
  manager->ToggleTextMeshes();
  EXPECT_EQ(Visible("Text"), 2);
  Localization::SelectLocale("ru");
  EXPECT_EQ(feedback->text, Text("UI Feedback", "storylines_appear"));
}

TEST_F(LanguageTest, DifficultySetsTheMultiplierAndTheLabelInTheCurrentLanguage) {
  GameManager* manager = nullptr;
  Label* label = nullptr;
  Make("Difficulty", [&](GameObject& root) {
    manager = &root.Add<GameManager>();
    label = &root.Add<Label>();
    root.Add<DifficultyUIManager>().difficultyText = label;
  });
  EXPECT_EQ(label->text, Text("UI Feedback", "difficulty_normal"));
  // The rows build on each other. 7 is kept as the current value although it has no name of its
  // own: the label falls back to normal, while the multiplier is still the 0.75 of the row before.
  const struct {
    int value;
    int current;
    float multiplier;
    const char* key;
  } steps[] = {
      {2, 2, 1.5f, "difficulty_hard"}, {0, 0, 0.75f, "difficulty_easy"}, {7, 7, 0.75f, "difficulty_normal"}};
  for (const auto& s : steps) {
    manager->SetDifficulty(s.value);
    EXPECT_EQ(static_cast<int>(Game().gameManager.CurrentDifficulty), s.current);
    EXPECT_FLOAT_EQ(Game().gameManager.DamageMultiplier, s.multiplier);
    EXPECT_EQ(label->text, Text("UI Feedback", s.key)) << s.value;
  }
  // Two changes in a row give the label an earlier string, Easy, that could write itself back when
  // the language switches if it were still bound.
  manager->SetDifficulty(0);
  manager->SetDifficulty(2);
  Localization::SelectLocale("de");
  EXPECT_EQ(label->text, Text("UI Feedback", "difficulty_hard")) << "the name of Hard, never the earlier one";
}

TEST_F(LanguageTest, AWorldTextFollowsTheLanguageAndWithoutAMeshStaysUnbound) {
  TextMesh* mesh = nullptr;
  Make("Hint", [&](GameObject& root) {
    mesh = &root.Add<TextMesh>();
    root.Add<LocalizeTextMesh>().localizedString.SetRef({"StringExampleTable", "exampleKey"});
  });
  EXPECT_EQ(mesh->text, Text("StringExampleTable", "exampleKey"));
  Localization::SelectLocale("ru");
  EXPECT_EQ(mesh->text, Text("StringExampleTable", "exampleKey"));
  LocalizeTextMesh* bare = nullptr;
  // With no TextMesh on the object there is nothing to write to, so the string reference is set
  // but no handler may be bound to it.
  Make("Bare", [&](GameObject& root) {
    bare = &root.Add<LocalizeTextMesh>();
    bare->localizedString.SetRef({"StringExampleTable", "exampleKey"});
  });
  EXPECT_EQ(bare->localizedString.boundCount(), 0);
}

}  // namespace shamble::test
