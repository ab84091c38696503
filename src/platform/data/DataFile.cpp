/*
 * Loads JSON data files and checks the version they carry. ReadDataFile gets the text from disk
 * and hands it to ParseDataText, so both signal failure by a discarded value. The version checks
 * report through a ReadContext instead.
 */
#include "platform/data/DataFile.h"

#include "platform/data/ReadContext.h"
#include "platform/store/Files.h"
#include "platform/store/JsonText.h"

namespace shamble {

nlohmann::json ParseDataText(std::string_view text, const std::string& file, std::string& error) {
  std::string syntax;
  nlohmann::json root = ParseJsonText(text, syntax);
  if (root.is_discarded()) error = file + ": " + syntax;
  return root;
}

nlohmann::json ReadDataFile(const std::string& path, std::string& error) {
  std::optional<std::string> text = ReadTextFile(path, &error);
  if (!text) return nlohmann::json(nlohmann::json::value_t::discarded);
  return ParseDataText(*text, path, error);
}

bool CheckVersion(const nlohmann::json& root, ReadContext& context) {
  return CheckVersion(root, context, kDataVersion, kDataVersion) != 0;
}

// Returning 0 for failure works only while `oldest` is above 0.
int CheckVersion(const nlohmann::json& root, ReadContext& context, int oldest, int newest) {
  if (!root.is_object()) {
    context.Error("expected an object at the top, got " + Describe(root));
    return 0;
  }
  const std::string reads = oldest == newest
                                ? "version " + std::to_string(newest)
                                : "versions " + std::to_string(oldest) + " to " + std::to_string(newest);
  // From here on, errors are reported under "version" and not at the top level.
  ReadContext::Scope at(context, "version");
  const auto version = root.find("version");
  if (version == root.end()) {
    context.Error("missing; this program reads " + reads);
    return 0;
  }
  // The type test comes first because get<int64_t>() throws on a string. A version written as 1.0
  // is stored as a float and is refused.
  if (!version->is_number_integer() || version->get<int64_t>() < oldest || version->get<int64_t>() > newest) {
    context.Error("this program reads " + reads + ", got " + Describe(*version));
    return 0;
  }
  return static_cast<int>(version->get<int64_t>());
}

}  // namespace shamble
