#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/render/SpriteAtlas.h"

namespace shamble {

namespace {

struct Rgb {
  float r, g, b;
};

// What the menu draws: the card's picture tinted by the slot's colour, over the menu's background.
Rgb Composite(Rgb picture, float alpha, Rgb tint) {
  constexpr Rgb kBackground{23.0f, 24.0f, 28.0f};
  return {picture.r * tint.r * alpha + kBackground.r * (1 - alpha),
          picture.g * tint.g * alpha + kBackground.g * (1 - alpha),
          picture.b * tint.b * alpha + kBackground.b * (1 - alpha)};
}
float Luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

// Every gun's card in the shop's atlas, as the shop shows it in its three slot colours (chosen,
// owned, too dear): the gun must stand out from its card, large enough to tell one from another.
TEST(ShopCardArt, EveryGunStandsOutFromItsCardInEverySlotColour) {
  std::string error;
  const auto atlas = SpriteAtlas::Load(std::string(SHAMBLE_ART_DIR) + "/sprites.json", error);
  ASSERT_TRUE(atlas) << error;
  SDL_Surface* loaded = IMG_Load(atlas->imagePath.c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(image);
  auto pixel = [&](int x, int y) {
    const auto* row = static_cast<const uint8_t*>(image->pixels) + static_cast<ptrdiff_t>(y) * image->pitch;
    const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
    return Rgb{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
  };
  struct Tint {
    const char* slot;
    Rgb color;
    float alpha;
  };
  const Tint tints[] = {
      {"chosen", {1, 1, 1}, 1.0f}, {"owned", {1, 1, 1}, 0.3f}, {"too dear", {1, 0, 0}, 0.3f}};

  int cards = 0;
  for (const auto& [name, entry] : atlas->sprites) {
    if (name.rfind("shop_gun_", 0) != 0) continue;
    ++cards;
    // Inside the card's rim; the card's own colour is taken beside its corner.
    const int x0 = entry.x + entry.width / 10, x1 = entry.x + entry.width * 9 / 10;
    const int top = entry.y + entry.height / 10, bottom = entry.y + entry.height * 9 / 10;
    const Rgb card = pixel(x0, top);
    // The gun's pixels: those apart from the card; the ones that stand out in each slot colour
    // (at least 100 levels at full colour) must cover a twentieth of the card. The dark guns
    // drawn from above that the cards had reached a fiftieth at best, most of them nothing.
    int gunPixels = 0, inside = 0, left = x1, right = x0;
    int standOut[3] = {0, 0, 0};
    for (int y = top; y < bottom; ++y) {
      for (int x = x0; x < x1; ++x) {
        ++inside;
        const Rgb p = pixel(x, y);
        if (std::fabs(p.r - card.r) + std::fabs(p.g - card.g) + std::fabs(p.b - card.b) < 24.0f) continue;
        ++gunPixels;
        left = std::min(left, x);
        right = std::max(right, x);
        for (int t = 0; t < 3; ++t) {
          const Rgb shown = Composite(p, tints[t].alpha, tints[t].color);
          const Rgb around = Composite(card, tints[t].alpha, tints[t].color);
          // The red tint keeps the red channel alone: compare what is left of the colour.
          const float apart = t == 2 ? std::fabs(shown.r - around.r) : std::fabs(Luma(shown) - Luma(around));
          standOut[t] += apart >= tints[t].alpha * 100.0f;
        }
      }
    }
    ASSERT_GT(gunPixels, 0) << name;
    EXPECT_GT(right - left, (x1 - x0) * 6 / 10) << name << ": too short across its card";
    for (int t = 0; t < 3; ++t) {
      const float share = static_cast<float>(standOut[t]) / static_cast<float>(inside);
      EXPECT_GT(share, 0.05f) << name << " in the " << tints[t].slot << " slot";
    }
  }
  EXPECT_EQ(cards, 15);
  SDL_FreeSurface(image);
}

}  // namespace shamble
