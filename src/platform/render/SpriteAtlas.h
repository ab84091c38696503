#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace shamble {

// Where a named sprite lies in its atlas image: a pixel rectangle (y from the image's top row),
// and its size in world units.
struct AtlasEntry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// An atlas description as the art build writes it (docs/rendering.md):
//   {"version": 1, "image": "sprites.png", "width": 512, "height": 512, "pixelsPerUnit": 200,
//    "sprites": {"player": {"x": 0, "y": 0, "w": 160, "h": 160}, ...}}
struct SpriteAtlas {
  std::string imagePath;  // resolved against the description's folder
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 100.0f;
  std::map<std::string, AtlasEntry, std::less<>> sprites;

  // Nothing, with `error` naming the file and the place, when the text is not a valid atlas.
  static std::optional<SpriteAtlas> Parse(std::string_view text, const std::string& path, std::string& error);
  static std::optional<SpriteAtlas> Load(const std::string& path, std::string& error);
};

}  // namespace shamble
