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
  if (!root.is_object()) {
    context.Error("expected an object at the top, got " + Describe(root));
    return false;
  }
  ReadContext::Scope at(context, "version");
  const auto version = root.find("version");
  if (version == root.end()) {
    context.Error("missing; this program reads version " + std::to_string(kDataVersion));
    return false;
  }
  if (!version->is_number_integer() || version->get<int64_t>() != kDataVersion) {
    context.Error("this program reads version " + std::to_string(kDataVersion) + ", got " +
                  Describe(*version));
    return false;
  }
  return true;
}

}  // namespace shamble
