/*
 * Turns the JSON description of an atlas into a SpriteAtlas, or into one error message. Loading
 * reads the file and hands its text to the parser, which checks the fields in turn and stops at
 * the first that is wrong. The image's size is read before the sprites, since each rectangle is
 * checked against it.
 */
#include "platform/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/store/Files.h"
#include "platform/store/JsonText.h"

namespace shamble {

namespace {

using Json = nlohmann::json;

// Reads a long long so that a large number is range-checked before it is narrowed to int. A
// missing key, a fraction or a value above 65536 gives false and leaves `out` as it was.
bool ReadPositiveInt(const Json& object, const char* key, int& out, bool allowZero) {
  if (!object.contains(key)) return false;
  const Json& v = object[key];
  if (!v.is_number_integer()) return false;
  const long long n = v.get<long long>();
  if (n < (allowZero ? 0 : 1) || n > 65536) return false;
  out = static_cast<int>(n);
  return true;
}

}  // namespace

std::optional<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, const std::string& path,
                                              std::string& error) {
  std::string syntax;
  const Json root = ParseJsonText(text, syntax);
  // `where` is the field at fault, left out when empty, so a bad width reads "path: width:
  // expected ...".
  auto fail = [&](const std::string& where, const std::string& why) {
    error = path + ": " + (where.empty() ? "" : where + ": ") + why;
    return std::nullopt;
  };
  if (root.is_discarded()) return fail("", syntax);
  if (!root.is_object()) return fail("", "expected an object");
  if (!root.contains("version") || root["version"] != 1)
    return fail("version", "this program reads version 1");
  if (!root.contains("image") || !root["image"].is_string() ||
      root["image"].get_ref<const std::string&>().empty())
    return fail("image", "expected the image's file name");

  SpriteAtlas atlas;
  atlas.imagePath = JoinPath(ParentFolder(path), root["image"].get<std::string>());
  if (!ReadPositiveInt(root, "width", atlas.width, false))
    return fail("width", "expected a whole number of pixels");
  if (!ReadPositiveInt(root, "height", atlas.height, false))
    return fail("height", "expected a whole number of pixels");
  if (root.contains("pixelsPerUnit")) {
    const Json& ppu = root["pixelsPerUnit"];
    if (!ppu.is_number() || !(ppu.get<double>() > 0.0))
      return fail("pixelsPerUnit", "expected a number above 0");
    atlas.pixelsPerUnit = ppu.get<float>();
  }
  if (!root.contains("sprites") || !root["sprites"].is_object()) return fail("sprites", "expected an object");
  for (const auto& [name, rect] : root["sprites"].items()) {
    const std::string where = "sprites/" + name;
    if (!rect.is_object()) return fail(where, "expected {\"x\", \"y\", \"w\", \"h\"}");
    AtlasEntry e;
    if (!ReadPositiveInt(rect, "x", e.x, true) || !ReadPositiveInt(rect, "y", e.y, true) ||
        !ReadPositiveInt(rect, "w", e.width, false) || !ReadPositiveInt(rect, "h", e.height, false))
      return fail(where, "expected whole numbers x, y (from 0) and w, h (from 1)");
    // The far edge may touch the border: in a 512 wide image x 352 with w 160 ends at 512 and
    // passes, x 353 does not. Both terms are at most 65536, so the sum fits an int.
    if (e.x + e.width > atlas.width || e.y + e.height > atlas.height)
      return fail(where, "the rectangle reaches outside the " + std::to_string(atlas.width) + "x" +
                             std::to_string(atlas.height) + " image");
    atlas.sprites.emplace(name, e);
  }
  return atlas;
}

std::optional<SpriteAtlas> SpriteAtlas::Load(const std::string& path, std::string& error) {
  std::optional<std::string> text = ReadTextFile(path, &error);
  if (!text) return std::nullopt;
  return Parse(*text, path, error);
}

}  // namespace shamble
