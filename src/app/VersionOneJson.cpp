/*
 * Parses a file's text and hands back the root only after three tests in turn: valid JSON, an
 * object at the top, and a version equal to 1.
 */
#include "app/VersionOneJson.h"

#include "platform/store/JsonText.h"

namespace shamble {

std::optional<nlohmann::json> ParseVersionOneObject(const std::string& path, const std::string& text,
                                                    std::string (*notAnObject)(const nlohmann::json& root),
                                                    std::string& error) {
  std::string syntax;
  nlohmann::json root = ParseJsonText(text, syntax);
  std::string why;
  // This test comes first, as a discarded value would otherwise be reported as a non-object.
  if (root.is_discarded()) {
    why = syntax;
  } else if (!root.is_object()) {
    why = notAnObject(root);
  } else if (!root.contains("version") || root["version"] != 1) {
    why = "version: this program reads version 1";
  } else {
    return root;
  }
  error = path + ": " + why;
  return std::nullopt;
}

}  // namespace shamble
