/*
 * Works out the size and corner the desktop window opens with, and reads and writes the JSON file
 * that carries them between runs. What the reader returns is meant to go through ChoosePlacement,
 * which checks it against the present desktop; the reader itself checks only types and ranges. An
 * unset corner stands for a centred window, and x and y are set or unset together.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/VersionOneJson.h"
#include "platform/store/Files.h"

namespace shamble {

WindowPlacement FirstPlacement(const DesktopArea& desktop) {
  const float w = static_cast<float>(std::max(desktop.width, 1)) * kDesktopShare;
  const float h = static_cast<float>(std::max(desktop.height, 1)) * kDesktopShare;
  // The largest 16:9 picture in that share.
  float width = std::min(w, h * 16.0f / 9.0f);
  // On 3440x1440 the share is 2752x1152, the 16:9 width is 2048, and the clamp brings it to
  // 1920x1080. The clamp can also lift the width above a tiny desktop, so the minimums below cut
  // it back: 300x200 gives 300x180.
  width = std::clamp(width, 320.0f, 1920.0f);
  WindowPlacement placement;
  placement.width = std::min(static_cast<int>(width), std::max(desktop.width, 1));
  placement.height = std::min(static_cast<int>(width * 9.0f / 16.0f), std::max(desktop.height, 1));
  return placement;
}

WindowPlacement ChoosePlacement(const DesktopArea& desktop, const std::optional<WindowPlacement>& remembered,
                                const std::optional<std::pair<int, int>>& commandLineSize) {
  if (commandLineSize) {
    WindowPlacement placement;
    placement.width = commandLineSize->first;
    placement.height = commandLineSize->second;
    return placement;
  }
  if (!remembered || remembered->width <= 0 || remembered->height <= 0) return FirstPlacement(desktop);
  // Starts from a copy, so fullScreen survives even when the size or corner is replaced below.
  WindowPlacement placement = *remembered;
  if (placement.width > desktop.width || placement.height > desktop.height) {
    const WindowPlacement first = FirstPlacement(desktop);
    placement.width = first.width;
    placement.height = first.height;
    placement.x.reset();
    placement.y.reset();
  }
  // The whole window has to fit, not just its corner: 1280 wide at x 700 ends at 1980, so on a
  // 1920 wide desktop starting at 0 it is centred.
  if (placement.x && placement.y) {
    const bool inside = *placement.x >= desktop.x && *placement.y >= desktop.y &&
                        *placement.x + placement.width <= desktop.x + desktop.width &&
                        *placement.y + placement.height <= desktop.y + desktop.height;
    if (!inside) {
      placement.x.reset();
      placement.y.reset();
    }
  } else {
    placement.x.reset();
    placement.y.reset();
  }
  return placement;
}

std::optional<WindowPlacement> ReadWindowPlacement(const std::string& path, std::string& error) {
  if (const std::optional<std::string> broken = SetAsideBrokenLink(path, &error)) {
    error = *broken;
    return std::nullopt;
  }
  // error must come in empty, as text left in it stops the read here. A missing file leaves it
  // empty, which tells it apart from a broken one.
  if (!error.empty() || !FileExists(path)) return std::nullopt;
  std::optional<std::string> text = ReadTextFile(path, &error);
  if (!text) return std::nullopt;
  const std::optional<nlohmann::json> parsed = ParseVersionOneObject(
      path, *text, [](const nlohmann::json&) { return std::string("expected a JSON object"); }, error);
  if (!parsed) return std::nullopt;
  const nlohmann::json& root = *parsed;
  auto fail = [&](const std::string& why) {
    error = path + ": " + why;
    return std::nullopt;
  };
  WindowPlacement placement;
  for (const char* key : {"width", "height"}) {
    // Compared as long long, so a huge number is refused before get<int> could narrow it.
    if (!root.contains(key) || !root[key].is_number_integer() || root[key].get<long long>() < 1 ||
        root[key].get<long long>() > 16384)
      return fail(std::string(key) + ": expected a whole number of points from 1 to 16384");
  }
  placement.width = root["width"].get<int>();
  placement.height = root["height"].get<int>();
  if (root.contains("x") != root.contains("y")) return fail("x and y: give both or neither");
  if (root.contains("x")) {
    // Negative corners pass, since a desktop area may start left of or above 0.
    for (const char* key : {"x", "y"}) {
      if (!root[key].is_number_integer() || root[key].get<long long>() < -65536 ||
          root[key].get<long long>() > 65536)
        return fail(std::string(key) + ": expected a whole number of points");
    }
    placement.x = root["x"].get<int>();
    placement.y = root["y"].get<int>();
  }
  if (root.contains("fullScreen")) {
    if (!root["fullScreen"].is_boolean()) return fail("fullScreen: expected true or false");
    placement.fullScreen = root["fullScreen"].get<bool>();
  }
  return placement;
}

bool WriteWindowPlacement(const std::string& path, const WindowPlacement& placement, std::string& error) {
  nlohmann::ordered_json root = {{"version", 1}, {"width", placement.width}, {"height", placement.height}};
  // A lone x or y is left out, because the reader refuses a file with just one.
  if (placement.x && placement.y) {
    root["x"] = *placement.x;
    root["y"] = *placement.y;
  }
  root["fullScreen"] = placement.fullScreen;
  std::string why;
  if (!WriteFileAtomic(path, root.dump(2) + "\n", &why)) {
    error = path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace shamble
