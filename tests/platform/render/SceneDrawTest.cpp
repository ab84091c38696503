#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/GlyphSource.h"
#include "platform/render/SceneDraw.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/TextMesh.h"
#include "support/EngineFixture.h"

namespace shamble {

namespace {

// Every character 10 pixels wide and 16 high, advancing 12; lines 20 apart, ascent 15.
class FixedGlyphs final : public GlyphSource {
 public:
  FontMetrics Metrics(const FontRef&) override { return {20.0f, 15.0f}; }
  const GlyphInfo* Glyph(const FontRef&, uint32_t codepoint) override {
    if (codepoint == '#') return nullptr;  // not in the font
    glyph_ = {kFirstGlyphTexture, {}, 10.0f, 16.0f, 1.0f, 15.0f, 12.0f};
    if (codepoint == ' ') glyph_.width = 0.0f;
    return &glyph_;
  }

 private:
  GlyphInfo glyph_;
};

class SceneDrawTest : public test::EngineTest {
 protected:
  SceneDrawTest() {
    SpriteAtlas atlas;
    atlas.width = 100;
    atlas.height = 100;
    atlas.pixelsPerUnit = 100;
    atlas.sprites = {{"box", {0, 0, 200 / 2, 50}}};
    std::string error;
    catalog.Add(atlas, error);
  }
  Sprite& AddSprite(const char* name, Vector3 at) {
    GameObject& o = world().CreateObject(name);
    o.transform().SetPosition(at);
    Sprite& s = o.Add<Sprite>();
    s.sprite = {"box"};
    return s;
  }
  // The bounds of everything drawn.
  static void Bounds(const DrawList& list, Vector2& min, Vector2& max) {
    min = {1e9f, 1e9f};
    max = {-1e9f, -1e9f};
    for (const DrawVertex& v : list.vertices()) {
      min = {std::min(min.x, v.x), std::min(min.y, v.y)};
      max = {std::max(max.x, v.x), std::max(max.y, v.y)};
    }
  }
  SpriteCatalog catalog;
  FixedGlyphs glyphs;
};

}  // namespace

TEST_F(SceneDrawTest, SpritesAreSizedScaledTurnedAndOnlyVisibleOnesDrawn) {
  Sprite& box = AddSprite("Box", {3, 4, 0});
  box.transform().SetLocalScale({2, 2, 1});
  box.transform().SetEulerZ(90);
  AddSprite("Hidden", {0, 0, 0}).gameObject().SetActive(false);
  AddSprite("Off", {0, 0, 0}).SetEnabled(false);
  AddSprite("Nameless", {0, 0, 0}).sprite = {};

  DrawList list;
  CollectDrawables(world(), catalog, nullptr, list);
  list.Finish();
  ASSERT_EQ(list.quadCount(), 1u);
  // 1 x 0.5 units, doubled, turned a quarter: 1 wide and 2 high about (3, 4).
  Vector2 min, max;
  Bounds(list, min, max);
  EXPECT_NEAR(min.x, 2.5f, 1e-5f);
  EXPECT_NEAR(max.x, 3.5f, 1e-5f);
  EXPECT_NEAR(min.y, 3.0f, 1e-5f);
  EXPECT_NEAR(max.y, 5.0f, 1e-5f);
}

TEST_F(SceneDrawTest, TextIsPlacedByItsAnchorAndSizedByItsCharacterSize) {
  // Character size 1 at font size 10: a line is 1 unit, so 20 font pixels are 1 unit.
  struct Case {
    TextAnchor anchor;
    Vector2 min;
    Vector2 max;
  } cases[] = {
      // Two characters: pen 0..24, bitmaps from 1 to 23 pixels; the line's top at the anchor
      // for Upper, its middle for Middle, its bottom for Lower; the bitmap reaches 15 up from
      // the baseline at ascent 15, 16 high.
      {TextAnchor::UpperLeft, {0.05f, -0.8f}, {1.15f, 0.0f}},
      {TextAnchor::MiddleCenter, {-0.55f, -0.3f}, {0.55f, 0.5f}},
      {TextAnchor::LowerRight, {-1.15f, 0.2f}, {-0.05f, 1.0f}},
  };
  GameObject& o = world().CreateObject("Text");
  TextMesh& text = o.Add<TextMesh>();
  text.text = "ab";
  text.fontSize = 10;
  for (const Case& c : cases) {
    text.anchor = c.anchor;
    DrawList list;
    LayoutText(text, o.transform(), glyphs, list);
    list.Finish();
    ASSERT_EQ(list.quadCount(), 2u);
    Vector2 min, max;
    Bounds(list, min, max);
    EXPECT_NEAR(min.x, c.min.x, 1e-5f);
    EXPECT_NEAR(min.y, c.min.y, 1e-5f);
    EXPECT_NEAR(max.x, c.max.x, 1e-5f);
    EXPECT_NEAR(max.y, c.max.y, 1e-5f);
  }
}

TEST_F(SceneDrawTest, TextLinesSpacesMissingCharactersAndASizeOfZero) {
  GameObject& o = world().CreateObject("Text");
  TextMesh& text = o.Add<TextMesh>();
  text.fontSize = 10;
  text.anchor = TextAnchor::UpperLeft;
  text.text = "a b#\nc";
  DrawList list;
  LayoutText(text, o.transform(), glyphs, list);
  list.Finish();
  // a, b and c: the space advances without a quad, '#' is not in the font.
  ASSERT_EQ(list.quadCount(), 3u);
  EXPECT_NEAR(list.vertices()[4].x, (24.0f + 1.0f) / 20.0f, 1e-5f);  // b after "a "
  EXPECT_NEAR(list.vertices()[8].y, -1.0f - 16.0f / 20.0f, 1e-5f);   // c one line down

  text.characterSize = 0.0f;
  DrawList hidden;
  LayoutText(text, o.transform(), glyphs, hidden);
  EXPECT_EQ(hidden.quadCount(), 0u);
}

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::vector<uint32_t>{'a', 0xE9, 0x20AC}));
  EXPECT_EQ(DecodeUtf8("\xC3"), (std::vector<uint32_t>{0xFFFD}));
  EXPECT_EQ(DecodeUtf8("\xFFx"), (std::vector<uint32_t>{0xFFFD, 'x'}));
  EXPECT_EQ(DecodeUtf8("\xE2\x28\xA1"), (std::vector<uint32_t>{0xFFFD, '(', 0xFFFD}));
}

}  // namespace shamble
