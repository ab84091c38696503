#pragma once

#include <optional>
#include <vector>

namespace shamble {

struct PackPlacement {
  int x = 0;
  int y = 0;
};

struct PackResult {
  int width = 0;
  int height = 0;
  std::vector<PackPlacement> placements;  // in the order of the sizes given
};

// Places rectangles of the given sizes in the smallest square power-of-two image (up to
// `maxSide`) by shelves, tallest first, with `padding` pixels around each so that filtering
// never reaches a neighbour. Nothing when they do not fit.
std::optional<PackResult> PackRectangles(const std::vector<std::pair<int, int>>& sizes, int padding,
                                         int maxSide);

}  // namespace shamble
