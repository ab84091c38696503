/*
 * Lays rectangles in rows, trying squares of doubling side from 64 until one holds them all, and
 * stores each place under its rectangle's original index.
 */
#include "platform/render/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace shamble {

namespace {

bool PackInto(int side, const std::vector<std::pair<int, int>>& sizes, const std::vector<size_t>& order,
              int padding, std::vector<PackPlacement>& out) {
  int shelfY = padding;
  int shelfHeight = 0;
  int x = padding;
  for (size_t index : order) {
    const auto [w, h] = sizes[index];
    if (x + w + padding > side) {  // next shelf
      // With side 64, padding 2 and two widths of 30, x stands at 34 after the first; 34 + 30 + 2
      // exceeds 64, so the second opens a new shelf.
      shelfY += shelfHeight + padding;
      shelfHeight = 0;
      x = padding;
    }
    // The width is tested again because a rectangle can be too wide even for an empty shelf.
    if (x + w + padding > side || shelfY + h + padding > side) return false;
    out[index] = {x, shelfY};
    x += w + padding;
    shelfHeight = std::max(shelfHeight, h);
  }
  return true;
}

}  // namespace

std::optional<PackResult> PackRectangles(const std::vector<std::pair<int, int>>& sizes, int padding,
                                         int maxSide) {
  for (const auto& [w, h] : sizes) {
    if (w <= 0 || h <= 0) return std::nullopt;
  }
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
  for (int side = 64; side <= maxSide; side *= 2) {
    PackResult result{side, side, std::vector<PackPlacement>(sizes.size())};
    if (PackInto(side, sizes, order, padding, result.placements)) return result;
  }
  return std::nullopt;
}

}  // namespace shamble
