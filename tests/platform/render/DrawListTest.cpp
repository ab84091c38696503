#include <gtest/gtest.h>

#include "platform/render/DrawList.h"

namespace shamble {

namespace {

struct Item {
  int texture;
  int32_t order;
  float z;
};

// Each quad's red channel carries its place in the input, so the drawing order can be read back.
DrawList Build(const std::vector<Item>& items) {
  DrawList list;
  const Vector3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  for (size_t i = 0; i < items.size(); ++i) {
    list.AddQuad(corners, {}, {static_cast<float>(i) / 255.0f, 0, 0, 1}, items[i].texture, items[i].order,
                 items[i].z);
  }
  list.Finish();
  return list;
}

std::vector<int> DrawOrder(const DrawList& list) {
  std::vector<int> order;
  for (size_t q = 0; q < list.quadCount(); ++q) order.push_back(list.vertices()[q * 4].r);
  return order;
}

std::vector<std::pair<int, uint32_t>> Batches(const DrawList& list) {
  std::vector<std::pair<int, uint32_t>> out;
  for (const DrawBatch& b : list.batches()) out.emplace_back(b.texture, b.quadCount);
  return out;
}

}  // namespace

TEST(DrawList, SortsByOrderThenFartherFirstThenAsAdded) {
  DrawList list = Build({{0, 2, 0}, {0, 1, 0}, {0, 1, 5}, {0, 1, 0}, {0, -3, 9}});
  EXPECT_EQ(DrawOrder(list), (std::vector<int>{4, 2, 1, 3, 0}));
}

TEST(DrawList, NeighboursOnOneTextureShareABatch) {
  struct Case {
    std::vector<Item> items;
    std::vector<std::pair<int, uint32_t>> batches;
  } cases[] = {
      {{}, {}},
      {{{7, 0, 0}, {7, 0, 0}, {7, 0, 0}}, {{7, 3}}},
      // Interleaved textures at one order cannot be merged without changing what covers what.
      {{{1, 0, 0}, {2, 0, 0}, {1, 0, 0}}, {{1, 1}, {2, 1}, {1, 1}}},
      // Sorting brings the same texture together: the order, not the file, decides.
      {{{1, 5, 0}, {2, 0, 0}, {1, 6, 0}, {2, 1, 0}}, {{2, 2}, {1, 2}}},
  };
  for (const Case& c : cases) {
    DrawList list = Build(c.items);
    EXPECT_EQ(Batches(list), c.batches);
    EXPECT_EQ(list.vertices().size(), c.items.size() * 4);
  }
}

TEST(DrawList, QuadsCarryCornersTexturePartsAndTint) {
  DrawList list;
  const Vector3 corners[4] = {{-1, -2, 0}, {1, -2, 0}, {1, 2, 0}, {-1, 2, 0}};
  list.AddQuad(corners, {0.25f, 0.5f, 0.75f, 1.0f}, {1.0f, 0.5f, 0.0f, 0.2f}, 0, 0, 0);
  list.Finish();
  const DrawVertex& bottomLeft = list.vertices()[0];
  const DrawVertex& topRight = list.vertices()[2];
  EXPECT_EQ(bottomLeft.x, -1.0f);
  EXPECT_EQ(bottomLeft.y, -2.0f);
  // The image's top row is v0: the top of the quad.
  EXPECT_EQ(bottomLeft.u, 0.25f);
  EXPECT_EQ(bottomLeft.v, 1.0f);
  EXPECT_EQ(topRight.u, 0.75f);
  EXPECT_EQ(topRight.v, 0.5f);
  EXPECT_EQ(bottomLeft.r, 255);
  EXPECT_EQ(bottomLeft.g, 128);
  EXPECT_EQ(bottomLeft.b, 0);
  EXPECT_EQ(bottomLeft.a, 51);
}

}  // namespace shamble
