/*
 * Checks that a colour picked in the settings is stored and later reaches what is drawn. A button
 * click writes SelectedColor and a dropdown choice writes SelectedParticleColor, both as hex
 * strings in Preferences. SpriteColorUpdater and ParticleColorUpdater read those keys when they
 * are created or enabled, so a change of the store alone alters nothing on screen until the object
 * is switched off and on. Preferences and the log are shared by all components here, which is why
 * tests erase the one between cases and clear the other before looking for a line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/core/Log.h"
#include "platform/locale/Localization.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "settings/ColorCustomisation.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

class ColorCustomisationTest : public GameTest {
 protected:
  ColorCustomisationTest() { Log::Clear(); }

  // A colour button with its own Button and, when asked, a label on a child.
  ChangeSpriteColorButton& MakeButton(const std::string& hex, const std::string& name,
                                      Label* shared = nullptr) {
    // The fields are filled in before Make returns because the component acts during creation: it
    // reads the store and writes the label then. Without a label the button still works, but names
    // nothing.
    GameObject& object = Make("Button " + name, [&](GameObject& root) {
      root.Add<Button>();
      auto& b = root.Add<ChangeSpriteColorButton>();
      b.hexColor = hex;
      b.colorName = name;
      if (shared) b.colorChangeText = shared;
    });
    return Need<ChangeSpriteColorButton>(object);
  }
  Label& MakeLabel() { return world().CreateObject("Equipped").Add<Label>(); }

  // Builds the flash colour list with one object per preview. Fewer than 13 previews, or no
  // dropdown reference, gives the two broken set-ups that the component must refuse. The fields
  // have to be set inside the callback, since the component checks them during creation.
  ChangeParticleColorDropdown& MakeDropdown(size_t previews = 13, bool withDropdown = true) {
    GameObject& object = Make("Flash colours", [&](GameObject& root) {
      Dropdown& dropdown = root.Add<Dropdown>();
      dropdown.options.assign(ChangeParticleColorDropdown::kColorCount, "option");
      auto& d = root.Add<ChangeParticleColorDropdown>();
      if (withDropdown) d.colorDropdown = &dropdown;
      d.colorChangeText = &MakeLabel();
      for (size_t i = 0; i < previews; ++i) {
        GameObject& preview = world().CreateObject("Preview " + std::to_string(i));
        d.previewImages.emplace_back(&preview);
        previewObjects.push_back(&preview);
      }
    });
    return Need<ChangeParticleColorDropdown>(object);
  }

  // Grows with every MakeDropdown call and is not emptied by it, so a test that makes several
  // lists must clear it before using indices.
  std::vector<GameObject*> previewObjects;
};

// A stored value is the six colour digits followed by the opacity byte: Deep Sky Blue is 00C8FF
// with CC, or 204 of 255, an opacity of 0.8. The row number is also the option's index and its
// preview's index, so reordering the options breaks this table.
TEST_F(ColorCustomisationTest, EveryOptionStoresItsColourWithItsOpacityByte) {
  // The name, the six digits and the opacity each option has, and what it stores.
  const struct {
    const char* name;
    const char* stored;
  } table[13] = {{"Default", "#FFEE0073"},          {"White", "#FFFFFFED"},
                 {"Safety Orange", "#FF6D00BF"},    {"Red", "#FF0500AB"},
                 {"Razzmatazz", "#FF005DBD"},       {"Hollywood Cerise", "#FF00B2AD"},
                 {"Electric Purple", "#9600FFD4"},  {"Blue", "#2600FFBF"},
                 {"Navy Blue", "#0058FFBF"},        {"Deep Sky Blue", "#00C8FFCC"},
                 {"Bright Turquoise", "#00FFE473"}, {"Lime", "#17FF00A6"},
                 {"Chartreuse Yellow", "#EEFF00DB"}};
  ChangeParticleColorDropdown& d = MakeDropdown();
  EXPECT_FALSE(Preferences::Has("SelectedParticleColor"));  // nothing stored at creation
  for (int i = 0; i < 13; ++i) {
    d.OnColorSelected(i);
    EXPECT_EQ(Preferences::ReadString("SelectedParticleColor"), table[i].stored) << i;
    EXPECT_EQ(d.colorChangeText->text, std::string("Selected muzzle flash color:  ") + table[i].name);
    EXPECT_TRUE(d.colorChangeText->gameObject().ownActive());
    EXPECT_TRUE(Log::Contains(LogLevel::Info, std::string("Saved Particle Color: ") + table[i].stored));
    for (int p = 0; p < 13; ++p) EXPECT_EQ(previewObjects[static_cast<size_t>(p)]->ownActive(), p == i);
  }
}

TEST_F(ColorCustomisationTest, TheDropdownReachesTheHandlerAndRefusesIndicesOutOfRange) {
  ChangeParticleColorDropdown& d = MakeDropdown();
  for (GameObject* preview : previewObjects) EXPECT_FALSE(preview->ownActive());
  EXPECT_FALSE(d.colorChangeText->gameObject().ownActive());
  d.colorDropdown->options.assign(13, "option");
  // Goes through the dropdown's own change notice instead of calling the handler, which proves
  // that the component subscribed to it.
  d.colorDropdown->SetValue(9);
  EXPECT_EQ(Preferences::ReadString("SelectedParticleColor"), "#00C8FFCC");
  // These are the nearest indices outside 0 to 12. A refusal must leave the earlier choice of 9
  // whole, both the stored string and the visible preview.
  for (int index : {-1, 13}) {
    Log::Clear();
    d.OnColorSelected(index);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Selected index is out of bounds!")) << index;
    EXPECT_EQ(Preferences::ReadString("SelectedParticleColor"), "#00C8FFCC") << index;
    EXPECT_TRUE(previewObjects[9]->ownActive()) << index;
  }
}

// The list opens on the stored choice with its preview shown, and opening it stores nothing (a
// choice of Default after Blue must be a change). A colour no option has opens on Default.
TEST_F(ColorCustomisationTest, TheDropdownOpensOnTheStoredChoiceAndStoresNothing) {
  // The second column is the index the list must open on, and the third tells whether that
  // option's preview shows. Falling back to index 0 shows no preview, unlike a stored colour that
  // is found in the list.
  const struct {
    const char* stored;
    int shown;
    bool preview;
  } cases[] = {{nullptr, 0, false}, {"#00C8FFCC", 9, true}, {"#2600FFBF", 7, true}, {"#123456FF", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
    Preferences::EraseAll();
    if (c.stored) Preferences::WriteString("SelectedParticleColor", c.stored);
    // Drops the previous case's objects, so that index p below means a preview of the list made
    // next.
    previewObjects.clear();
    ChangeParticleColorDropdown& d = MakeDropdown();
    EXPECT_EQ(d.colorDropdown->value(), c.shown);
    EXPECT_EQ(Preferences::Has("SelectedParticleColor"), c.stored != nullptr);
    if (c.stored) {
      EXPECT_EQ(Preferences::ReadString("SelectedParticleColor"), c.stored);
    }
    for (size_t p = 0; p < previewObjects.size(); ++p)
      EXPECT_EQ(previewObjects[p]->ownActive(), c.preview && static_cast<int>(p) == c.shown) << p;
  }
  // Default chosen after Blue is a change, so it is stored.
  Preferences::WriteString("SelectedParticleColor", "#2600FFBF");
  ChangeParticleColorDropdown& d = MakeDropdown();
  d.colorDropdown->options.assign(13, "option");
  d.colorDropdown->SetValue(0);
  EXPECT_EQ(Preferences::ReadString("SelectedParticleColor"), "#FFEE0073");
}

// A choice shows the scene's preview again, so what reads the colour when enabled (the sparks'
// ParticleColorUpdater) takes the new one at once.
TEST_F(ColorCustomisationTest, AChoiceReachesThePreviewAtOnce) {
  GameObject& sparks = Make("Sparks", [](GameObject& root) {
    ParticleSystem& particles = root.Add<ParticleSystem>();
    root.Add<ParticleColorUpdater>().particleSystem = &particles;
  });
  ChangeParticleColorDropdown& d = MakeDropdown();
  // The sparks took the default colour when created. Choosing an option must switch them off and
  // on, or their updater would not read the store again.
  d.preview = &sparks;
  d.OnColorSelected(9);  // Deep Sky Blue, #00C8FFCC
  EXPECT_EQ(Need<ParticleSystem>(sparks).startColor, (Color{0.0f, 200.0f / 255.0f, 1.0f, 204.0f / 255.0f}));
  EXPECT_TRUE(sparks.ownActive());
}

TEST_F(ColorCustomisationTest, ABrokenDropdownSetUpSaysWhyAndStaysOut) {
  MakeDropdown(13, /*withDropdown=*/false);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Color Dropdown is not assigned in the Propsheet!"));
  ChangeParticleColorDropdown& d = MakeDropdown(12);
  EXPECT_TRUE(Log::Contains(LogLevel::Error,
                            "The number of preview images must match the number of dropdown options!"));
  // The set-up stopped at the count check of 12 against 13, so the component must not be
  // listening: a change of value stores nothing.
  d.colorDropdown->options.assign(13, "option");
  d.colorDropdown->SetValue(3);
  EXPECT_FALSE(Preferences::Has("SelectedParticleColor"));
  EXPECT_TRUE(previewObjects.back()->ownActive());  // not hidden either
}

// The name comes from an exact, case-sensitive match of the stored string, so "#ff5733" is Unknown
// although it is the same colour as "#FF5733". The log line still carries the string as it was
// stored, whatever name it gets.
TEST_F(ColorCustomisationTest, TheLabelNamesOnlyTheThreeKnownPacks) {
  const struct {
    const char* stored;  // nullptr: nothing stored
    const char* name;
  } cases[] = {{"#FF5733", "Red"},     {"#00FF00", "Green"},   {"#0000FF", "Blue"}, {"#FFFFFF", "Unknown"},
               {"#ff5733", "Unknown"}, {"#8A2BE2", "Unknown"}, {nullptr, "Green"}};  // nothing stored: the
                                                                                     // button's own colour
  for (const auto& c : cases) {
    Preferences::EraseAll();
    if (c.stored) Preferences::WriteString("SelectedColor", c.stored);
    Log::Clear();
    Label& label = MakeLabel();
    MakeButton("#00FF00", "Green", &label);
    EXPECT_EQ(label.text, std::string("Equipped pack:  ") + c.name) << (c.stored ? c.stored : "none");
    EXPECT_TRUE(label.gameObject().ownActive());
    const std::string hex = c.stored ? c.stored : "#00FF00";
    EXPECT_TRUE(
        Log::Contains(LogLevel::Info, std::string("Loaded saved color: ") + c.name + " with hex: " + hex));
  }
}

// Uses the game's real French texts. The expected strings have a no-break space before the colon,
// so an ordinary space there would fail the comparison.
TEST_F(ColorCustomisationTest, TheLabelsAndTheFlashOptionsSpeakTheSelectedLanguage) {
  Localization::Load(JoinPath(JoinPath(SHAMBLE_SOURCE_DIR, "data"), "locale"));
  Localization::SelectLocale("fr");
  Label& label = MakeLabel();
  MakeButton("#FF5733", "Red", &label);
  EXPECT_EQ(label.text, "Équipement actuel\u00a0:  Rouge");
  EXPECT_TRUE(
      Log::Contains(LogLevel::Info, "Loaded saved color: Red with hex: #FF5733"));  // the log stays English

  Dropdown* options = nullptr;
  // Built by hand because MakeDropdown fills its list with one placeholder word; the real English
  // names are needed to see them replaced by the translated ones.
  GameObject& object = Make("Flash colours", [&](GameObject& root) {
    Dropdown& dropdown = root.Add<Dropdown>();
    auto& d = root.Add<ChangeParticleColorDropdown>();
    dropdown.options = {
        "Default",          "White", "Safety Orange", "Red",           "Razzmatazz",       "Hollywood Cerise",
        "Electric Purple",  "Blue",  "Navy Blue",     "Deep Sky Blue", "Bright Turquoise", "Lime",
        "Chartreuse Yellow"};
    d.colorDropdown = &dropdown;
    d.colorChangeText = &label;
    for (int i = 0; i < 13; ++i) d.previewImages.emplace_back(&world().CreateObject("Preview"));
    options = &dropdown;
  });
  ASSERT_EQ(options->options.size(), 13u);
  EXPECT_EQ(options->options[0], "Par défaut");
  EXPECT_EQ(options->options[2], "Orange sécurité");
  Need<ChangeParticleColorDropdown>(object).OnColorSelected(3);
  EXPECT_EQ(label.text, "Flamme du canon choisie\u00a0:  Rouge");
  // The selected language is global, and the other tests here compare English text.
  Localization::Reset();
}

TEST_F(ColorCustomisationTest, AClickStoresTheButtonsColourAndNamesIt) {
  Label& label = MakeLabel();
  MakeButton("#FF5733", "Red", &label);
  ChangeSpriteColorButton& blue = MakeButton("#0000FF", "Blue", &label);
  // Several buttons share one label: the one created last speaks (its own colour, nothing stored).
  EXPECT_EQ(label.text, "Equipped pack:  Blue");
  Need<Button>(blue).Click();
  EXPECT_EQ(Preferences::ReadString("SelectedColor"), "#0000FF");
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Color changed to: Blue"));

  // Five digits are not a valid colour. The click must log the error and leave the blue stored
  // before it.
  ChangeSpriteColorButton& broken = MakeButton("#12345", "Broken", &label);
  broken.OnChangeColor();
  EXPECT_TRUE(
      Log::Contains(LogLevel::Error, "Invalid Hex Color Code! Please use a valid format like #FF5733."));
  EXPECT_EQ(Preferences::ReadString("SelectedColor"), "#0000FF");

  // Removes the line logged for Blue, which would otherwise match the search below.
  Log::Clear();
  ChangeSpriteColorButton& silent = MakeButton("#8A2BE2", "Violet");
  silent.OnChangeColor();
  EXPECT_EQ(Preferences::ReadString("SelectedColor"), "#8A2BE2");
  EXPECT_FALSE(Log::Contains(LogLevel::Info, "Color changed to"));  // no label, no line
}

TEST_F(ColorCustomisationTest, TheSpriteTakesTheStoredTintWhenCreatedAndWhenEnabledAgain) {
  const struct {
    const char* stored;
    Color tint;
  } cases[] = {{nullptr, Color::White()},
               {"#FF5733", {1.0f, 87.0f / 255.0f, 51.0f / 255.0f, 1.0f}},
               {"#00FF0080", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}}};  // eight digits: translucent
  for (const auto& c : cases) {
    Preferences::EraseAll();
    if (c.stored) Preferences::WriteString("SelectedColor", c.stored);
    GameObject& object = Make("Pack", [](GameObject& root) {
      // Starts from dark grey, so the white expected with nothing stored shows that the updater
      // really wrote a colour.
      root.Add<Sprite>().color = {0.1f, 0.1f, 0.1f, 1.0f};
      root.Add<SpriteColorUpdater>();
    });
    EXPECT_EQ(Need<Sprite>(object).color, c.tint) << (c.stored ? c.stored : "none");
  }

  // The store still holds the last case's translucent green, so this pack is not blue to begin
  // with.
  GameObject& pack = Make("Pack", [](GameObject& root) {
    root.Add<Sprite>();
    root.Add<SpriteColorUpdater>();
  });
  Preferences::WriteString("SelectedColor", "#0000FF");
  EXPECT_NE(Need<Sprite>(pack).color, Color::Blue());  // nothing pushes the change
  pack.SetActive(false);
  pack.SetActive(true);
  EXPECT_EQ(Need<Sprite>(pack).color, Color::Blue());

  // Created hidden (a menu page not shown yet): its first showing reads the store again.
  GameObject& hidden = Make("Hidden pack", [](GameObject& root) {
    root.SetActive(false);
    root.Add<Sprite>();
    root.Add<SpriteColorUpdater>();
  });
  Preferences::WriteString("SelectedColor", "#FF5733");
  hidden.SetActive(true);
  EXPECT_EQ(Need<Sprite>(hidden).color, (Color{1.0f, 87.0f / 255.0f, 51.0f / 255.0f, 1.0f}));

  // A string that is no hex colour is reported and the sprite keeps its last tint, here the blue
  // from the earlier switch.
  Preferences::WriteString("SelectedColor", "blue");
  pack.SetActive(false);
  pack.SetActive(true);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Invalid Hex Color Code in SettingStore!"));
  EXPECT_EQ(Need<Sprite>(pack).color, Color::Blue());
}

// With nothing stored, the reader falls back on #FFEE0073. Its last byte, 73, is 115, and 115 /
// 255 is logged as 0.4509804, the shortest digits that still give back the same float.
TEST_F(ColorCustomisationTest, TheFlashTakesTheStoredColourWithItsAlphaInShortestForm) {
  GameObject& flash = Make("Flash", [](GameObject& root) {
    ParticleSystem& particles = root.Add<ParticleSystem>();
    root.Add<ParticleColorUpdater>().particleSystem = &particles;
  });
  const ParticleSystem& particles = Need<ParticleSystem>(flash);
  EXPECT_EQ(particles.startColor, (Color{1.0f, 238.0f / 255.0f, 0.0f, 115.0f / 255.0f}));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Retrieved Particle Color from SettingStore: #FFEE0073"));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Applied particle color: #FFEE0073 (Alpha: 0.4509804)"));

  // The dropdown's option 0 stores the very string the reader falls back on.
  ChangeParticleColorDropdown& d = MakeDropdown();
  d.OnColorSelected(0);
  EXPECT_EQ(Preferences::ReadString("SelectedParticleColor"), "#FFEE0073");

  // The order matters: the second string is invalid because of its G, and its expected colour is
  // the one the first case applied.
  const struct {
    const char* stored;
    const char* error;
    Color expected;
  } cases[] = {{"#2600FFBF", nullptr, {38.0f / 255.0f, 0.0f, 1.0f, 191.0f / 255.0f}},
               {"#2600FG",
                "Invalid Hex Color Code retrieved from SettingStore!",
                {38.0f / 255.0f, 0.0f, 1.0f, 191.0f / 255.0f}}};
  for (const auto& c : cases) {
    Log::Clear();
    Preferences::WriteString("SelectedParticleColor", c.stored);
    flash.SetActive(false);
    flash.SetActive(true);
    EXPECT_EQ(particles.startColor, c.expected) << c.stored;
    if (c.error) {
      EXPECT_TRUE(Log::Contains(LogLevel::Error, c.error));
    }
  }

  Log::Clear();
  // Stores a valid colour again, so that the missing reference is the only thing left to complain
  // about.
  Preferences::WriteString("SelectedParticleColor", "#2600FFBF");
  Make("Unwired", [](GameObject& root) { root.Add<ParticleColorUpdater>(); });
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Particle System reference is missing!"));
}

}  // namespace
}  // namespace shamble::test
