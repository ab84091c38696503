#include "platform/store/JsonText.h"

namespace shamble {

namespace {

// json::parse without exceptions keeps no position; a second pass over broken text through the
// event interface learns where and why it breaks.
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

nlohmann::json ParseJsonText(std::string_view text, std::string& error) {
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    SyntaxErrorFinder finder;
    nlohmann::json::sax_parse(text, &finder);
    error = finder.message;
  }
  return root;
}

}  // namespace shamble
