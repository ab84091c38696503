/*
 * Tests LocalizedLabel, a component that keeps its `text` equal to a localized entry and passes
 * each new text to a TextReceiver on the same object. Labels come either from a scene file written
 * to the temporary folder or from code, and the tests then change the language and check what a
 * recording sink received. Languages and component types have to be in place before a scene is
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocaleFixture.h"
#include "platform/core/World.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/locale/LocaleTypes.h"
#include "platform/locale/LocalizedLabel.h"
#include "platform/locale/TextReceiver.h"

namespace shamble::test {
namespace {

using Texts = std::vector<std::string>;

// Stands in for a UI label: shows what the localized label hands it.
class TextSink : public Component, public TextReceiver {
 public:
  Texts received;
  void ReceiveText(const std::string& text) override { received.push_back(text); }
};

class LocalizedLabelTest : public LocaleTest {
 protected:
  LocalizedLabelTest() {
    LoadSmall();
    RegisterLocaleTypes(types);
    types.Add<TextSink>("TextSink");
  }

  // `components` is the JSON array of the object's components, pasted as it is into a scene with
  // the single object "Title".
  GameObject& LoadTitle(const std::string& components) {
    std::string error;
    EXPECT_TRUE(WriteFileAtomic(
        dir / "Menu.json",
        R"({"version": 1, "objects": [{"name": "Title", "components": )" + components + "}]}", &error))
        << error;
    const int index = world.scenes().Add("Menu", SceneFileLoader(dir / "Menu.json", library));
    EXPECT_TRUE(world.LoadSceneNow(index)) << (Log::Entries().empty() ? "" : Log::Entries().back().text);
    GameObject* title = world.Find("Title");
    EXPECT_NE(title, nullptr);
    return *title;
  }

  TypeRegistry types;
  // Built from `types`, which must therefore be declared above it. `world` comes last and so is
  // destroyed first, before the LocaleTest destructor resets Localization.
  TemplateLibrary library{types, dir / "templates"};
  World world;
};

TEST_F(LocalizedLabelTest, ASceneLabelShowsItsEntryFromCreationOnAndFollowsTheLanguage) {
  GameObject& title = LoadTitle(
      R"([{"type": "TextSink"}, {"type": "LocalizedLabel", "entry": "string:UI Feedback/difficulty_easy", "text": "?"}])");
  auto* label = title.Get<LocalizedLabel>();
  auto* sink = title.Get<TextSink>();
  ASSERT_TRUE(label && sink);
  EXPECT_EQ(label->text, "Easy@en");
  Localization::SelectLocale("ru");
  EXPECT_EQ(label->text, "Easy@ru");
  // Exactly one delivery at creation and one per change of language; the "?" from the scene file
  // never reaches the sink.
  EXPECT_EQ(sink->received, (Texts{"Easy@en", "Easy@ru"}));
  EXPECT_EQ(types.DumpFields(*label).dump(),
            R"({"entry":"string:UI Feedback/difficulty_easy","text":"Easy@ru"})");
}

TEST_F(LocalizedLabelTest, ReplacingTheEntryReleasesTheOldBinding) {
  GameObject& title = LoadTitle(R"([{"type": "TextSink"}, {"type": "LocalizedLabel"}])");
  auto* label = title.Get<LocalizedLabel>();
  auto* sink = title.Get<TextSink>();
  ASSERT_TRUE(label && sink);
  EXPECT_TRUE(sink->received.empty());  // no entry yet: the scene's own text stays

  label->SetString({"UI Feedback", "difficulty_easy"});
  label->SetString({"UI Feedback", "difficulty_hard"});
  Localization::SelectLocale("de");
  label->Refresh();
  // One delivery per event, always of the newest entry.
  EXPECT_EQ(sink->received, (Texts{"Easy@en", "Hard@en", "Hard@de", "Hard@de"}));
  EXPECT_EQ(label->entry.boundCount(), 1);
}

TEST_F(LocalizedLabelTest, ALabelAddedInCodeSetsItsTextAndDiesCleanly) {
  GameObject& object = world.CreateObject("Caption");
  auto& label = object.Add<LocalizedLabel>();  // no receiver: only `text` is set
  label.SetString({"StringExampleTable", "exampleKey"});
  EXPECT_EQ(label.text, "Example@en");

  world.Destroy(&object);
  // The object has to be gone before the language changes below; `object` and `label` are dangling
  // references from here on.
  world.EndFrame(0.0);
  Localization::SelectLocale("de");  // the destroyed label's binding is gone with it
  EXPECT_EQ(world.Find("Caption"), nullptr);
}

}  // namespace
}  // namespace shamble::test
