// Packs PNG pictures into one atlas image and writes its description (the format of
// SpriteAtlas). Each sprite is named after its file; its edge pixels are repeated into the
// padding so that linear filtering at the border does not pull in a neighbour's colour.
//   shamble_atlaspack OUT.json PIXELS_PER_UNIT IN.png...      (the image is OUT.png)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/AtlasPacker.h"
#include "platform/store/Files.h"

namespace {

// Each picture's border reaches one pixel beyond its edges, so two neighbours need two pixels
// between them to keep both borders whole.
constexpr int kPadding = 2;
constexpr int kMaxSide = 8192;

// "art/hero.idle.png" gives "hero.idle": only the last dot ends the name. Without a slash, npos +
// 1 wraps to 0 and the search starts at the beginning.
std::string Stem(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  return name.substr(0, name.find_last_of('.'));
}

void Blit(SDL_Surface* from, SDL_Rect src, SDL_Surface* to, int x, int y) {
  // SDL takes only the position from dst and writes the clipped rectangle back into it, hence a
  // local.
  SDL_Rect dst{x, y, src.w, src.h};
  SDL_BlitSurface(from, &src, to, &dst);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: shamble_atlaspack OUT.json PIXELS_PER_UNIT IN.png...\n");
    return 2;
  }
  const std::string jsonPath = argv[1];
  const double ppu = std::strtod(argv[2], nullptr);
  // Drops the five characters of ".json", so "out/ui.json" gives "out/ui.png".
  std::string pngPath = jsonPath.substr(0, jsonPath.size() - 5) + ".png";
  if (IMG_Init(IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "shamble_atlaspack: %s\n", IMG_GetError());
    return 1;
  }
  std::vector<SDL_Surface*> pictures;
  std::vector<std::pair<int, int>> sizes;
  for (int i = 3; i < argc; ++i) {
    SDL_Surface* loaded = IMG_Load(argv[i]);
    if (!loaded) {
      std::fprintf(stderr, "shamble_atlaspack: %s: %s\n", argv[i], IMG_GetError());
      return 1;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    // Copies must replace the atlas pixels, alpha included; blending would mix half-transparent
    // edges with the cleared background.
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    pictures.push_back(rgba);
    sizes.emplace_back(rgba->w, rgba->h);
  }
  // Sizes go in the order of the pictures, and the loop below relies on placement i belonging to
  // picture i.
  auto packed = shamble::PackRectangles(sizes, kPadding, kMaxSide);
  if (!packed) {
    std::fprintf(stderr, "shamble_atlaspack: the pictures do not fit in %dx%d\n", kMaxSide, kMaxSide);
    return 1;
  }
  SDL_Surface* atlas =
      SDL_CreateRGBSurfaceWithFormat(0, packed->width, packed->height, 32, SDL_PIXELFORMAT_ABGR8888);
  // Zero is fully transparent, so space that no picture or border covers stays clear.
  SDL_FillRect(atlas, nullptr, 0);
  nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
  for (size_t i = 0; i < pictures.size(); ++i) {
    SDL_Surface* p = pictures[i];
    const int x = packed->placements[i].x;
    const int y = packed->placements[i].y;
    const int w = p->w;
    const int h = p->h;
    // The edges one pixel out, then the corners, then the picture itself.
    Blit(p, {0, 0, w, 1}, atlas, x, y - 1);
    // A 16x16 picture at y = 2 fills rows 2 to 17, so its last row, 15, is repeated in row 18.
    Blit(p, {0, h - 1, w, 1}, atlas, x, y + h);
    Blit(p, {0, 0, 1, h}, atlas, x - 1, y);
    Blit(p, {w - 1, 0, 1, h}, atlas, x + w, y);
    // Linear filtering near a corner mixes four pixels, one of them diagonal, which the edge
    // strips do not cover.
    Blit(p, {0, 0, 1, 1}, atlas, x - 1, y - 1);
    Blit(p, {w - 1, 0, 1, 1}, atlas, x + w, y - 1);
    Blit(p, {0, h - 1, 1, 1}, atlas, x - 1, y + h);
    Blit(p, {w - 1, h - 1, 1, 1}, atlas, x + w, y + h);
    Blit(p, {0, 0, w, h}, atlas, x, y);
    // Pictures start at argv[3]. The rectangle leaves out the repeated border, and a later file
    // with the same stem replaces the earlier entry.
    sprites[Stem(argv[3 + i])] = {{"x", x}, {"y", y}, {"w", w}, {"h", h}};
    SDL_FreeSurface(p);
  }
  // The image is saved first, so when that fails no new description is written for it.
  if (IMG_SavePNG(atlas, pngPath.c_str()) != 0) {
    std::fprintf(stderr, "shamble_atlaspack: %s: %s\n", pngPath.c_str(), IMG_GetError());
    return 1;
  }
  SDL_FreeSurface(atlas);
  IMG_Quit();
  // The image is named without its folder, and ordered_json keeps the sprites in command-line
  // order.
  nlohmann::ordered_json description = {{"version", 1},           {"image", Stem(pngPath) + ".png"},
                                        {"width", packed->width}, {"height", packed->height},
                                        {"pixelsPerUnit", ppu},   {"sprites", sprites}};
  std::string error;
  if (!shamble::WriteFileAtomic(jsonPath, description.dump(2) + "\n", &error)) {
    std::fprintf(stderr, "shamble_atlaspack: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
