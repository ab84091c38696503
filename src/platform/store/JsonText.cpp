#include "platform/store/JsonText.h"

#include <algorithm>
#include <vector>

#include "platform/core/Utf8.h"

namespace shamble {

namespace {

// A quoted piece of the text, cut between characters after about `longest` bytes.
std::string CutQuote(std::string_view text, std::size_t longest = 40) {
  if (text.size() <= longest) return std::string(text);
  std::size_t cut = longest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string PlaceAt(std::size_t line, std::size_t column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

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
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& problem) override {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ...
    // last read: '<token>'": the token may be a 50 MB string, so the line quotes its start.
    message = problem.what();
    const std::string cut = CutQuote(token);
    if (const size_t at = message.find("line "); at != std::string::npos) {
      message = message.substr(at);
      if (cut.size() < token.size()) {
        if (const size_t quoted = message.find("'" + token + "'"); quoted != std::string::npos)
          message.replace(quoted + 1, token.size(), cut);
      }
    } else {
      // A number too big for a double is the one error that comes without a place.
      message = PlaceOf(position, token.size()) + ": the number " + cut + " is out of range";
    }
    return false;
  }

  explicit SyntaxErrorFinder(std::string_view parsed) : text(parsed) {}

  // Where the token of `length` characters that ends at `position` (the characters read) starts.
  std::string PlaceOf(std::size_t position, std::size_t length) const {
    const std::size_t end = std::min(position, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    const std::size_t column = end - lineStart >= length ? end - lineStart - length + 1 : 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }

  std::string_view text;
  std::string message = "syntax error";
};

// The parser keeps the last of two equal keys without a word, so a file with two "entries"
// would lose the first. A second pass over text that parsed finds the first key an object
// repeats, and where. `text` is known to be valid JSON, which keeps the scan simple.
std::string FindDuplicateKey(std::string_view text) {
  struct Open {
    bool object;
    std::vector<std::string> keys;  // kept sorted
  };
  std::vector<Open> open;
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      lineStart = i + 1;
    } else if (c == '{' || c == '[') {
      open.push_back({c == '{', {}});
    } else if (c == '}' || c == ']') {
      if (!open.empty()) open.pop_back();
    } else if (c == '"') {
      const std::size_t start = i;
      bool escaped = false;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') {
          escaped = true;
          ++i;
        }
      }
      // A string in an object is a key when a colon follows it.
      std::size_t next = i + 1;
      while (next < text.size() &&
             (text[next] == ' ' || text[next] == '\t' || text[next] == '\r' || text[next] == '\n'))
        ++next;
      if (open.empty() || !open.back().object || next >= text.size() || text[next] != ':') continue;
      const std::string_view raw = text.substr(start, i + 1 - start);
      // Escapes ("\u0061" is "a") are decoded by the parser itself: one key, already known valid.
      std::string key(raw.substr(1, raw.size() - 2));
      if (escaped) {
        const nlohmann::json decoded = nlohmann::json::parse(raw, nullptr, false);
        if (decoded.is_string()) key = decoded.get<std::string>();
      }
      std::vector<std::string>& keys = open.back().keys;
      const auto at = std::lower_bound(keys.begin(), keys.end(), key);
      if (at != keys.end() && *at == key) {
        const nlohmann::json quoted = CutQuote(key);
        return PlaceAt(line, start - lineStart + 1) + ": duplicate key " +
               quoted.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      }
      keys.insert(at, std::move(key));
    }
  }
  return {};
}

// Where brackets first nest deeper than the limit, counted outside strings; the parser itself
// would take such a text, and whatever walks the value afterwards could not.
std::string FindTooDeep(std::string_view text) {
  int depth = 0;
  std::size_t line = 1;
  std::size_t lineStart = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      } else if (c == '\n') {
        ++line;
        lineStart = i + 1;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '\n') {
      ++line;
      lineStart = i + 1;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) {
        return PlaceAt(line, i - lineStart + 1) + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
               " levels";
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return {};
}

std::string Quoted(const nlohmann::json& text, std::size_t longest) {
  const std::string& whole = text.get_ref<const std::string&>();
  if (whole.size() <= longest) return text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const nlohmann::json cut = whole.substr(0, longest + 1);
  return cut.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

nlohmann::json ParseJsonText(std::string_view text, std::string& error) {
  // The parser takes a NUL byte for the end of the text and would read "{}\0anything" as {}.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    const std::string_view before = text.substr(0, nul);
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    error = PlaceAt(static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1,
                    nul - lineStart + 1) +
            ": a NUL byte, which JSON text cannot hold";
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  if (std::string deep = FindTooDeep(text); !deep.empty()) {
    error = std::move(deep);
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    SyntaxErrorFinder finder(text);
    nlohmann::json::sax_parse(text, &finder);
    // The message quotes the bytes the parser last read, which may be anything.
    error = EscapeInvalidUtf8(finder.message);
    return root;
  }
  if (std::string duplicate = FindDuplicateKey(text); !duplicate.empty()) {
    error = std::move(duplicate);
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return root;
}

std::string SummarizeJson(const nlohmann::json& value, std::size_t longest) {
  using nlohmann::json;
  struct Open {
    const json* value;
    json::const_iterator next;
  };
  std::vector<Open> open;
  std::string text;
  const auto start = [&](const json& item) {
    if (item.is_array() || item.is_object()) {
      text += item.is_array() ? '[' : '{';
      open.push_back({&item, item.cbegin()});
    } else if (item.is_string()) {
      text += Quoted(item, longest);
    } else {
      text += item.dump();  // a number, a boolean or null: no recursion
    }
  };
  start(value);
  while (!open.empty() && text.size() <= longest) {
    Open& top = open.back();
    if (top.next == top.value->cend()) {
      text += top.value->is_array() ? ']' : '}';
      open.pop_back();
      continue;
    }
    if (top.next != top.value->cbegin()) text += ',';
    if (top.value->is_object()) text += Quoted(json(top.next.key()), longest) + ':';
    const json& item = *top.next;
    ++top.next;
    start(item);  // may grow `open`: `top` is not used after this
  }
  // Cut between characters, so the line stays UTF-8.
  return CutQuote(text, longest);
}

}  // namespace shamble
