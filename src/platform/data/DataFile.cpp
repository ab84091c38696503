#include "platform/data/DataFile.h"

#include "platform/data/ReadContext.h"
#include "platform/store/Files.h"

namespace shamble {

namespace {

// Parsing without exceptions says only that the text is broken; a second pass through the
// event interface learns where and why.
class SyntaxErrorFinder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."
    message = problem.what();
    if (const size_t at = message.find("line "); at != std::string::npos) message = message.substr(at);
    return false;
  }

  std::string message = "syntax error";
};

}  // namespace

nlohmann::json ParseDataText(std::string_view text, const std::string& file, std::string& error) {
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    SyntaxErrorFinder finder;
    nlohmann::json::sax_parse(text, &finder);
    error = file + ": " + finder.message;
  }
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
    context.Error("this program reads version " + std::to_string(kDataVersion) + ", got " + Describe(*version));
    return false;
  }
  return true;
}

}  // namespace shamble
