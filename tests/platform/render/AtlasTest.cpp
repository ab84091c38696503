/*
 * Follows a sprite description from JSON text to an atlas, then into a catalog that answers by
 * name with texture parts and world sizes. Broken descriptions and repeated names have to fail
 * with a message that says where. The rectangle packer is tested apart from these, by its sheet
 * width and the gaps it leaves and not by exact positions, so its way of placing may change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/AtlasPacker.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteCatalog.h"

namespace shamble {

namespace {

constexpr const char* kGood = R"({"version": 1, "image": "sprites.png", "width": 256, "height": 128,
  "pixelsPerUnit": 200, "sprites": {"player": {"x": 0, "y": 0, "w": 160, "h": 80},
                                     "dot": {"x": 200, "y": 100, "w": 8, "h": 8}}})";

}  // namespace

TEST(SpriteAtlas, ParsesAndTheCatalogGivesTexturePartsAndWorldSizes) {
  std::string error;
  std::optional<SpriteAtlas> atlas = SpriteAtlas::Parse(kGood, "art/sprites.json", error);
  ASSERT_TRUE(atlas) << error;
  // The image is named relative to the description: "sprites.png" beside "art/sprites.json"
  // becomes "art/sprites.png".
  EXPECT_EQ(atlas->imagePath, "art/sprites.png");
  SpriteCatalog catalog;
  ASSERT_TRUE(catalog.Add(*atlas, error)) << error;
  const SpriteFrame* player = catalog.Find({"player"});
  ASSERT_TRUE(player);
  EXPECT_EQ(player->texture, 0);
  EXPECT_FLOAT_EQ(player->u1, 160.0f / 256.0f);
  EXPECT_FLOAT_EQ(player->v1, 80.0f / 128.0f);
  // Pixels divided by pixelsPerUnit: 160 / 200 = 0.8 wide and 80 / 200 = 0.4 high.
  EXPECT_FLOAT_EQ(player->size.x, 0.8f);
  EXPECT_FLOAT_EQ(player->size.y, 0.4f);
  const SpriteFrame* dot = catalog.Find({"dot"});
  ASSERT_TRUE(dot);
  EXPECT_FLOAT_EQ(dot->u0, 200.0f / 256.0f);

  // A second atlas may not take a name again.
  EXPECT_FALSE(catalog.Add(*atlas, error));
  EXPECT_NE(error.find("\"dot\""), std::string::npos);
}

TEST(SpriteAtlas, AnUnknownSpriteIsOneErrorLinePerName) {
  // The log is shared by the whole process, so an entry left by another test could upset the count
  // below.
  Log::Clear();
  SpriteCatalog catalog;
  EXPECT_EQ(catalog.Find({}), nullptr);
  EXPECT_EQ(catalog.Find({"ghost"}), nullptr);
  EXPECT_EQ(catalog.Find({"ghost"}), nullptr);
  EXPECT_EQ(std::count_if(Log::Entries().begin(), Log::Entries().end(),
                          [](const LogEntry& e) { return e.text.find("\"ghost\"") != std::string::npos; }),
            1);
}

TEST(SpriteAtlas, BrokenDescriptionsSayWhereAndWhy) {
  // A case may break several rules at once, and the expected text fixes which is reported first:
  // version 2 comes with no image or size, yet the version is blamed. In the last case x 3 + w 2 =
  // 5 passes the width of 4.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"{", "a.json: line 1, column 2: syntax error"},
      {R"({"version": 2})", "a.json: version:"},
      {R"({"version": 1, "width": 4, "height": 4, "sprites": {}})", "a.json: image:"},
      {R"({"version": 1, "image": "a.png", "width": 0, "height": 4, "sprites": {}})", "a.json: width:"},
      {R"({"version": 1, "image": "a.png", "width": 4, "height": 4, "pixelsPerUnit": -1, "sprites": {}})",
       "a.json: pixelsPerUnit:"},
      {R"({"version": 1, "image": "a.png", "width": 4, "height": 4, "sprites": {"s": {"x": 0, "y": 0, "w": 2}}})",
       "a.json: sprites/s:"},
      {R"({"version": 1, "image": "a.png", "width": 4, "height": 4, "sprites": {"s": {"x": 3, "y": 0, "w": 2, "h": 1}}})",
       "a.json: sprites/s: the rectangle reaches outside the 4x4 image"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SpriteAtlas::Parse(c.text, "a.json", error)) << c.text;
    // rfind from position 0 can match only at the start, so this is a "begins with" test.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(SpriteAtlas::Load("/nonexistent/sprites.json", error));
  EXPECT_NE(error.find("/nonexistent/sprites.json"), std::string::npos);
}

TEST(AtlasPacker, PlacesEveryRectangleInsideWithoutOverlapOrTouching) {
  std::vector<std::pair<int, int>> sizes = {{200, 200}, {160, 160}, {48, 16}, {96, 96},
                                            {20, 180},  {200, 200}, {7, 3}};
  const int padding = 2;
  std::optional<PackResult> packed = PackRectangles(sizes, padding, 4096);
  ASSERT_TRUE(packed);
  // The rectangles cover 119,205 pixels, more than the 65,536 of a 256 x 256 sheet.
  EXPECT_EQ(packed->width, 512);
  for (size_t i = 0; i < sizes.size(); ++i) {
    // Placements come back in the order of the input, whatever order the packer works in; the
    // index ties each one to its size.
    const PackPlacement a = packed->placements[i];
    EXPECT_GE(a.x, padding);
    EXPECT_GE(a.y, padding);
    EXPECT_LE(a.x + sizes[i].first + padding, packed->width);
    EXPECT_LE(a.y + sizes[i].second + padding, packed->height);
    for (size_t j = i + 1; j < sizes.size(); ++j) {
      const PackPlacement b = packed->placements[j];
      // A gap of the padding on one axis is enough. With a at x 2 and 200 wide, b passes from x
      // 204 on.
      const bool apart = a.x + sizes[i].first + padding <= b.x || b.x + sizes[j].first + padding <= a.x ||
                         a.y + sizes[i].second + padding <= b.y || b.y + sizes[j].second + padding <= a.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  // 300 pixels cannot fit in a limit of 256, and a side of zero is refused even though it would
  // fit.
  EXPECT_FALSE(PackRectangles({{300, 300}}, padding, 256));
  EXPECT_FALSE(PackRectangles({{0, 5}}, padding, 256));
}

}  // namespace shamble
