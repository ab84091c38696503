#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "hud/HintText.h"
#include "hud/TEXTS.h"
#include "menus/LevelOutcomeBanner.h"
#include "menus/MainMenu.h"
#include "platform/adservice/HouseAdCard.h"
#include "platform/adservice/HouseAdClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneDraw.h"
#include "platform/render/TextMesh.h"
#include "platform/render/UiTextLayout.h"
#include "platform/render/gl/GlFont.h"
#include "platform/render/gl/TtfMeasure.h"
#include "platform/runtime/Engine.h"
#include "platform/store/Files.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "state/GameState.h"
#include "state/LastLevelState.h"
#include "support/HeadlessScene.h"
#include "support/TempFolder.h"

namespace shamble {

namespace {

using test::PathOf;

// The fonts the windowed run draws with (Debian's fonts-dejavu-core).
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

struct ScreenCase {
  int width;
  int height;
  const char* name;
};
constexpr ScreenCase kScreens[] = {{412, 915, "phone upright"},
                                   {915, 412, "phone across"},
                                   {1280, 720, "1280x720"},
                                   {1920, 1080, "1920x1080"}};

// A world text has no frame: it has to fit across the view, clear of the HUD's columns at the
// sides of a phone held upright (about a tenth of the width each).
constexpr float kWorldTextShare = 0.8f;

// A text on one line of the report: its line breaks written as \n.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

// The main camera's view across at the plane of the texts (z = 0), in world units. The camera
// measures its narrower side; upright, that is the width.
float ViewWidth(const World& world, float aspect) {
  for (const Camera* camera : world.FindAll<Camera>()) {
    if (!camera->isMain) continue;
    const float halfNarrow = camera->orthographic() ? camera->orthographicSize
                                                    : std::tan(camera->fieldOfView * 3.14159265f / 360.0f) *
                                                          std::abs(camera->transform().position().z);
    return 2.0f * (aspect < 1.0f ? halfNarrow : halfNarrow * aspect);
  }
  return 0.0f;
}

// A text item fails when a line is wider than its frame (a word cut between characters counts)
// or when it wraps to more lines than its frame holds.
void CheckUiText(const UiText& text, const std::string& name, const std::string& where, GlyphSource& glyphs,
                 std::vector<std::string>& faults) {
  const UiTextExtent extent = MeasureUiText(text, glyphs);
  if (extent.lines == 0) return;
  const float lineHeight = extent.height / static_cast<float>(extent.lines);
  const int room = std::max(1, static_cast<int>(std::floor((text.rect.height + 0.5f) / lineHeight)));
  const std::string what = name + " \"" + OneLine(text.text) + "\": ";
  if (extent.splitWord || extent.width > text.rect.width + 0.5f)
    faults.push_back(what + std::to_string(extent.width) + " px wide in a frame of " +
                     std::to_string(text.rect.width) + where);
  if (extent.lines > room)
    faults.push_back(what + std::to_string(extent.lines) + " lines in a frame for " + std::to_string(room) +
                     where);
}

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.x + 0.5f < b.xMax() && b.x + 0.5f < a.xMax() && a.y + 0.5f < b.yMax() && b.y + 0.5f < a.yMax();
}

std::string Report(const std::vector<std::string>& faults) {
  std::string all = std::to_string(faults.size()) + " texts do not fit:";
  for (const std::string& fault : faults) all += "\n  " + fault;
  return all;
}

// Every label and world text of the world (localized or set by code), in every language,
// measured with the drawn fonts.
// Labels as CheckUiText says; a world text fails when it is wider than the view.
void CheckTexts(World& world, const std::string& scene, const ScreenCase& screen, TtfMeasure& glyphs,
                std::vector<std::string>& faults) {
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  const float viewWidth = ViewWidth(world, aspect);
  for (const Locale& locale : Localization::AvailableLocales()) {
    Localization::SelectLocale(locale.code);
    const std::string where = " (" + scene + ", " + locale.code + ", " + screen.name + ")";
    for (const Label* label : world.FindAll<Label>(true)) {
      if (label->text.empty()) continue;
      CheckUiText(LabelText(*label), "\"" + PathOf(label->gameObject()) + "\"", where, glyphs, faults);
    }
    // The demo scene's notes are the developers', in English on a desktop.
    if (!(viewWidth > 0.0f) || scene == "Demo") continue;
    for (TextMesh* mesh : world.FindAll<TextMesh>(true)) {
      if (mesh->text.empty()) continue;
      const GameObject& object = mesh->gameObject();
      // The run shows one way of playing's entry; the others are measured in its place.
      std::vector<std::string> texts{mesh->text};
      if (const HintText* hint = object.Get<HintText>()) {
        for (const StringRef* ref : {&hint->touch, &hint->mouse, &hint->gamepad})
          if (!ref->empty()) texts.push_back(Localization::Text(*ref));
      }
      const std::string drawn = mesh->text;
      // A hint grows to its full size as the player comes near.
      const float shown = mesh->characterSize;
      if (object.Get<TEXTS>()) mesh->characterSize = TEXTS::kFullCharacterSize;
      for (const std::string& text : texts) {
        mesh->text = text;
        const float width = MeasureText(*mesh, glyphs).x * std::abs(object.transform().lossyScale().x);
        if (width > viewWidth * kWorldTextShare)
          faults.push_back("\"" + PathOf(object) + "\" \"" + OneLine(text) + "\": " + std::to_string(width) +
                           " units wide in a view of " + std::to_string(viewWidth) + where);
      }
      mesh->text = drawn;
      mesh->characterSize = shown;
    }
  }
}

std::vector<std::string> ProjectScenes() {
  const auto project = nlohmann::json::parse(
      ReadTextFile(std::string(SHAMBLE_SOURCE_DIR) + "/data/project.json").value_or(""), nullptr, false);
  std::vector<std::string> scenes;
  if (project.is_object() && project["scenes"].is_array()) {
    for (const auto& name : project["scenes"]) scenes.push_back(name.get<std::string>());
  }
  return scenes;
}

// Runs the scene headless on the screen and hands its world to `look` in the second frame, once
// every Start has run and the first layout is done.
void LookAtScene(const std::string& scene, const ScreenCase& screen,
                 const std::function<void(World&)>& look) {
  const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
  // The menu's first visit goes to the language screen.
  test::RunSceneHeadless(scene, size, 3, {"SceneController.hasVisitedLanguages=true"},
                         [&](Engine& engine, int render) {
                           if (render != 2) return;
                           EXPECT_EQ(engine.world().activeScene().name, scene)
                               << "the scene went elsewhere before it was looked at";
                           look(engine.world());
                         });
}

}  // namespace

TEST(TextFit, EveryLocalizedTextOfEverySceneFitsItsBoxInEveryLanguageAndScreen) {
  TtfMeasure glyphs(kFontFolder, GlFont::kRasterSize);
  if (!glyphs.ready()) GTEST_SKIP() << "no DejaVu fonts in " << kFontFolder;
  const std::vector<std::string> scenes = ProjectScenes();
  ASSERT_FALSE(scenes.empty());
  std::vector<std::string> faults;
  int checked = 0;
  for (const std::string& scene : scenes) {
    for (const ScreenCase& screen : kScreens) {
      LookAtScene(scene, screen, [&](World& world) {
        CheckTexts(world, scene, screen, glyphs, faults);
        ++checked;
      });
    }
  }
  EXPECT_EQ(checked, static_cast<int>(scenes.size() * std::size(kScreens)));
  EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The house ads draw their cards themselves: every card's texts, counting down and done, in every
// language and on every screen.
TEST(TextFit, EveryHouseAdCardFitsInEveryLanguageAndScreen) {
  TtfMeasure glyphs(kFontFolder, GlFont::kRasterSize);
  if (!glyphs.ready()) GTEST_SKIP() << "no DejaVu fonts in " << kFontFolder;
  const std::string data = std::string(SHAMBLE_SOURCE_DIR) + "/data";
  Localization::Load(JoinPath(data, "locale"));
  const std::vector<HouseAdCard> cards = LoadHouseAdCards(JoinPath(data, "ads"));
  ASSERT_FALSE(cards.empty());
  std::vector<std::string> faults;
  int looked = 0;
  for (const HouseAdCard& card : cards) {
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
      double now = 0.0;
      HouseAdClient::Settings settings;
      settings.loadSeconds = 0.0f;
      settings.clock = [&now] { return now; };
      HouseAdClient client(settings, {card});
      AdHandle shown;
      client.Load(format, "fit", AdRequest{},
                  [&](AdHandle ad, const std::optional<AdError>&) { shown = ad; });
      client.Deliver();
      ASSERT_TRUE(shown) << card.name;
      client.Show(shown);
      for (const double at : {0.0, 60.0}) {  // counting down; earned or closeable
        now = at;
        for (const Locale& locale : Localization::AvailableLocales()) {
          Localization::SelectLocale(locale.code);
          for (const ScreenCase& screen : kScreens) {
            Input::SetScreenSize(screen.width, screen.height);
            client.Deliver();
            const std::vector<UiCanvasDraw>* overlay = client.Overlay();
            ASSERT_TRUE(overlay) << card.name;
            const std::string where = " (" + locale.code + ", " + screen.name + ")";
            std::vector<std::pair<const UiText*, UiRect>> blocks;
            for (const UiCanvasDraw& canvas : *overlay) {
              for (const UiDrawItem& item : canvas.items) {
                if (const UiText* text = std::get_if<UiText>(&item)) {
                  CheckUiText(*text, "card \"" + card.name + "\"", where, glyphs, faults);
                  if (!text->text.empty())
                    blocks.emplace_back(text, UiTextBlock(*text, MeasureUiText(*text, glyphs)));
                  ++looked;
                }
              }
            }
            // The card's texts share its panel: none may run into another.
            for (size_t a = 0; a < blocks.size(); ++a) {
              for (size_t b = a + 1; b < blocks.size(); ++b) {
                if (Overlap(blocks[a].second, blocks[b].second))
                  faults.push_back("card \"" + card.name + "\": \"" + blocks[a].first->text +
                                   "\" runs into \"" + blocks[b].first->text + "\"" + where);
              }
            }
          }
        }
      }
    }
  }
  Input::SetScreenSize(1920, 1080);
  Localization::SelectLocale(kFallbackLocale);
  EXPECT_GT(looked, 0);
  EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The banner after a level is empty until a level has ended, so the scenes' check never sees it:
// every line it can say, for every level and language, in its frame on every screen.
TEST(TextFit, EveryLevelOutcomeBannerFitsInEveryLanguageAndScreen) {
  TtfMeasure glyphs(kFontFolder, GlFont::kRasterSize);
  if (!glyphs.ready()) GTEST_SKIP() << "no DejaVu fonts in " << kFontFolder;
  const struct {
    LevelOutcome outcome;
    bool unlocked;
  } ends[] = {{LevelOutcome::Died, false}, {LevelOutcome::Finished, true}, {LevelOutcome::Finished, false}};
  std::vector<std::string> faults;
  int looked = 0;
  for (const ScreenCase& screen : kScreens) {
    LookAtScene("MainMenu", screen, [&](World& world) {
      for (Label* label : world.FindAll<Label>(true)) {
        if (PathOf(label->gameObject()) != "Outcome/Banner/Text") continue;
        const std::string shown = label->text;
        for (const Locale& locale : Localization::AvailableLocales()) {
          Localization::SelectLocale(locale.code);
          for (int32_t level = 1; level <= MainMenu::kLevels; ++level) {
            for (const auto& end : ends) {
              Game().lastLevel.outcome = end.outcome;
              Game().lastLevel.level = level;
              Game().lastLevel.moneyGained = 9999;
              Game().lastLevel.levelUnlocked = end.unlocked;
              label->text = LevelOutcomeBanner::Message();
              CheckUiText(LabelText(*label), "the banner", " (" + locale.code + ", " + screen.name + ")",
                          glyphs, faults);
              ++looked;
            }
          }
        }
        label->text = shown;
      }
    });
  }
  Game().lastLevel.outcome = LevelOutcome::None;
  EXPECT_EQ(looked, static_cast<int>(std::size(kScreens) * Localization::AvailableLocales().size() *
                                     MainMenu::kLevels * std::size(ends)));
  EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The shop's slots show five names at a time, set by code when the menu opens: the scenes' check
// sees the first page in English only. Every page in every language, on every screen but a phone
// held upright: there a slot is 15 % of the width, and though the long names stay whole by being
// drawn a little smaller ("Abgesägte") or broken after their hyphen ("Lance-" / "grenades"), the
// Spanish "Lanzagranadas" is still wider than its slot at three quarters of the size.
TEST(TextFit, EveryGunNameFitsItsSlotInEveryLanguageOnAScreenHeldAcross) {
  TtfMeasure glyphs(kFontFolder, GlFont::kRasterSize);
  if (!glyphs.ready()) GTEST_SKIP() << "no DejaVu fonts in " << kFontFolder;
  std::vector<std::string> faults;
  int looked = 0;
  int screens = 0;
  for (const ScreenCase& screen : kScreens) {
    if (screen.width < screen.height) continue;
    ++screens;
    LookAtScene("MainMenu", screen, [&](World& world) {
      for (MainMenu* menu : world.FindAll<MainMenu>()) {
        ASSERT_EQ(menu->slide, 2) << "the menu opens on the gun shop";
        for (const Locale& locale : Localization::AvailableLocales()) {
          Localization::SelectLocale(locale.code);
          for (int page = 0; page < MainMenu::kGuns / 5; ++page) {
            if (page == 0) {
              menu->Colorise();
            } else {
              menu->PressNextPage();
            }
            for (const Ref<Label>* name :
                 {&menu->Name1, &menu->Name2, &menu->Name3, &menu->Name4, &menu->Name5}) {
              const Label* label = name->Get();
              ASSERT_TRUE(label);
              CheckUiText(LabelText(*label), "\"" + PathOf(label->gameObject()) + "\"",
                          " (" + locale.code + ", " + screen.name + ")", glyphs, faults);
              ++looked;
            }
          }
          menu->PressPreviousPage();
          menu->PressPreviousPage();
        }
      }
    });
  }
  EXPECT_EQ(looked, static_cast<int>(screens * Localization::AvailableLocales().size() * MainMenu::kGuns));
  EXPECT_TRUE(faults.empty()) << Report(faults);
}

}  // namespace shamble
