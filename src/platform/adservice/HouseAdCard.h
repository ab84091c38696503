#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace shamble {

// One of the game's own full-screen advertisements (data/ads/<name>.json): a title, a picture
// and a line of text in the game's style, with a button that does what it says: it names a
// place in the game to go to (`action`, which the game gives its meaning) or a link to open.
struct HouseAdCard {
  std::string name;  // the file's name without ".json"
  StringRef title;
  StringRef text;
  StringRef button;
  SpriteRef picture;
  float pictureAspect = 1.0f;              // its width over its height
  Color color{0.12f, 0.13f, 0.16f, 1.0f};  // the card's background
  std::string link;                        // empty: the button opens nothing
  std::string action;                      // a place in the game ("customise"); before the link
};

// Reads one card's text; `file` names it in the error lines. Nothing, and the lines in `errors`,
// when it is broken.
std::optional<HouseAdCard> ReadHouseAdCard(std::string_view text, const std::string& file,
                                           std::vector<std::string>& errors);
// Every *.json of `folder`, in name order; a broken card is left out with its error lines in the
// log.
std::vector<HouseAdCard> LoadHouseAdCards(const std::string& folder);

}  // namespace shamble
