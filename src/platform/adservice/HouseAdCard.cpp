/*
 * Turns JSON files into house ad cards. LoadHouseAdCards lists a folder's files, reads each one
 * and passes its text to ReadHouseAdCard, which checks the members and gathers the errors. A file
 * with any error is logged and left out, while the others still load.
 */
#include "platform/adservice/HouseAdCard.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/data/DataFile.h"
#include "platform/data/FieldCodecs.h"
#include "platform/data/ReadContext.h"
#include "platform/store/Files.h"

namespace shamble {

std::optional<HouseAdCard> ReadHouseAdCard(std::string_view text, const std::string& file,
                                           std::vector<std::string>& errors) {
  // The caller's list may already hold errors, so success means that it has not grown: with 2
  // before, one unknown member makes 3 and the card is refused.
  const size_t before = errors.size();
  std::string error;
  const nlohmann::json root = ParseDataText(text, file, error);
  if (!error.empty()) {
    errors.push_back(error);
    return std::nullopt;
  }
  ReadContext context(file, errors);
  if (!CheckVersion(root, context)) return std::nullopt;
  HouseAdCard card;
  card.name = std::filesystem::path(file).stem().string();
  // Only these four must be present; the other members keep the card's defaults when absent.
  for (const char* required : {"title", "text", "button", "picture"}) {
    if (!root.contains(required)) {
      ReadContext::Scope at(context, required);
      context.Error("missing");
    }
  }
  for (const auto& [key, value] : root.items()) {
    ReadContext::Scope at(context, key);
    // CheckVersion has already dealt with it; without this skip it would be reported as unknown.
    if (key == "version") continue;
    if (key == "title") {
      ReadStringRef(value, card.title, context);
    } else if (key == "text") {
      ReadStringRef(value, card.text, context);
    } else if (key == "button") {
      ReadStringRef(value, card.button, context);
    } else if (key == "picture") {
      ReadAssetName(value, SpriteRef::kKind, card.picture.name, context);
    } else if (key == "pictureAspect") {
      float aspect = 1.0f;
      if (!ReadFloat(value, aspect, context)) continue;
      // Written as a negated range so that NaN, which fails every comparison, is refused too. 1.5
      // is stored; 0.05 is an error.
      if (!(aspect >= 0.1f && aspect <= 10.0f)) {
        context.Error("expected a width over height from 0.1 to 10, got " + Describe(value));
      } else {
        card.pictureAspect = aspect;
      }
    } else if (key == "color") {
      ReadColor(value, card.color, context);
    } else if (key == "link") {
      ReadString(value, card.link, context);
    } else if (key == "action") {
      ReadString(value, card.action, context);
    } else {
      context.Error("unknown member");
    }
  }
  if (errors.size() != before) return std::nullopt;
  return card;
}

std::vector<HouseAdCard> LoadHouseAdCards(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // If the folder cannot be opened, ec is set and the loop has no entries, so the result is empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  }
  if (ec) Log::Error("House ads: " + folder + ": " + ec.message());
  // Directory order is unspecified; sorting by path gives the cards a stable order.
  std::sort(files.begin(), files.end());
  std::vector<HouseAdCard> cards;
  for (const std::string& file : files) {
    std::string error;
    const std::optional<std::string> text = ReadTextFile(file, &error);
    std::vector<std::string> errors;
    std::optional<HouseAdCard> card = text ? ReadHouseAdCard(*text, file, errors) : std::nullopt;
    if (!text) errors.push_back(file + ": " + error);
    for (const std::string& line : errors) Log::Error(line);
    if (card) cards.push_back(std::move(*card));
  }
  return cards;
}

}  // namespace shamble
