/*
 * Turns the text of a gettext PO file into a list of entries, stopping at the first problem. Run
 * cuts the text into lines, and Line sorts each by its first character or keyword, filling one
 * pending message field by field through Start and ReadQuoted. A message has no end mark, so
 * Finish runs when a comment, msgctxt or msgid follows its msgstr, and once more at the end of the
 * text. Finish checks the message as a whole and keeps, skips or refuses it. The string helpers
 * only report a reason; Fail adds the file and line.
 */
#include "platform/locale/PoReader.h"

#include <cctype>
#include <map>
#include <utility>

#include "platform/core/Utf8.h"
#include "platform/store/Files.h"

namespace shamble {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character a one-letter escape stands for (n a newline, t a tab, ...), or 0 when it is none.
char SimpleEscape(char e) {
  switch (e) {
    case 'n':
      return '\n';
    case 't':
      return '\t';
    case 'r':
      return '\r';
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'v':
      return '\v';
    case '\\':
      return '\\';
    case '"':
      return '"';
    case '\'':
      return '\'';
    case '?':
      return '?';
    default:
      // No case yields 0, so it can mean "none". The escape \0 goes on to the octal branch of
      // ReadEscape, and Finish refuses the NUL it makes.
      return 0;
  }
}

// One escape sequence; `i` points past its backslash and ends past the sequence.
bool ReadEscape(std::string_view rest, size_t& i, std::string& out, std::string& why) {
  // The backslash was the last character of the line.
  if (i >= rest.size()) {
    why = "unterminated string";
    return false;
  }
  const char e = rest[i++];
  if (const char simple = SimpleEscape(e)) {
    out += simple;
    return true;
  }
  if (e == 'x') {
    int value = 0;
    size_t digits = 0;
    // At most two digits are taken: \x414 is 4 * 16 + 1 = 65, the letter A, followed by a plain 4.
    while (i < rest.size() && digits < 2 && HexDigit(rest[i]) >= 0)
      value = value * 16 + HexDigit(rest[i++]), ++digits;
    if (digits == 0) {
      why = "\\x without hexadecimal digits";
      return false;
    }
    out += static_cast<char>(value);
    return true;
  }
  if (OctalDigit(e) < 0) {
    why = std::string("unknown escape sequence \"\\") + e + "\"";
    return false;
  }
  int value = OctalDigit(e);
  // The first digit is already in value and up to two more follow: \101 goes 1, 8, 65 and gives A.
  for (int digits = 1; digits < 3 && i < rest.size() && OctalDigit(rest[i]) >= 0; ++digits)
    value = value * 8 + OctalDigit(rest[i++]);
  out += static_cast<char>(value);
  return true;
}

// A quoted C string with the escapes gettext accepts; `rest` is what follows the keyword.
bool ReadQuoted(std::string_view rest, std::string& out, std::string& why) {
  rest = Trim(rest);
  if (rest.empty() || rest.front() != '"') {
    why = "expected a string in double quotes";
    return false;
  }
  // Index 0 is the opening quote. ReadEscape consumes an escaped quote itself, so a quote met in
  // this loop is the closing one.
  size_t i = 1;
  for (;;) {
    if (i >= rest.size()) {
      why = "unterminated string";
      return false;
    }
    const char c = rest[i++];
    if (c == '"') break;
    if (c != '\\') {
      out += c;
    } else if (!ReadEscape(rest, i, out, why)) {
      return false;
    }
  }
  if (!Trim(rest.substr(i)).empty()) {
    why = "text after the closing quote";
    return false;
  }
  return true;
}

// The charset named in the header's Content-Type, or empty.
std::string HeaderCharset(const std::string& header) {
  const size_t at = header.find("charset=");
  if (at == std::string::npos) return {};
  // 8 is the length of "charset=". The name runs up to whitespace, a semicolon or the end of the
  // header.
  size_t end = at + 8;
  while (end < header.size() && !std::isspace(static_cast<unsigned char>(header[end])) && header[end] != ';')
    ++end;
  return header.substr(at + 8, end - at - 8);
}

bool IsUtf8Name(std::string name) {
  // Works on the by-value copy, so that case does not matter: utf-8 and Utf8 both pass.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name == "UTF-8" || name == "UTF8";
}

class Parser {
 public:
  explicit Parser(const std::string& fileName) : fileName_(fileName) {}

  std::optional<std::vector<PoEntry>> Run(std::string_view text, std::string& error) {
    // A byte order mark left in place would hide the first line's keyword or comment sign.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Lines end in "\n", "\r\n" or a lone "\r" (old Mac editors), all alike.
    size_t start = 0;
    while (start <= text.size() && ok_) {
      size_t end = text.find_first_of("\r\n", start);
      if (end == std::string_view::npos) end = text.size();
      ++lineNumber_;
      Line(text.substr(start, end - start));
      // Stepping over both characters of "\r\n" counts them as one line end. When no line end was
      // found, end is the text's size, so start passes it and the loop stops.
      start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    // A file cut off by a full disk or a copy that stopped: nothing of it can be trusted to
    // be whole. Every file msgfmt or an editor writes ends its last line.
    const bool inMessage = pending_.context || pending_.id;
    if (ok_ && inMessage && !text.empty() && text.back() != '\n' && text.back() != '\r')
      Fail(lineNumber_, "the file ends inside a message, without its line's end; is it cut short?");
    // Nothing follows the last message to end it. This has to come before the test for no entries,
    // since it may be the only one.
    if (ok_) Finish();
    // Fuzzy and untranslated messages never reach entries_, so a file with nothing but those and a
    // header fails here too.
    if (ok_ && entries_.empty())
      Fail(lineNumber_, "no translated message in the file; is it empty or cut short?");
    if (!ok_) {
      error = error_;
      return std::nullopt;
    }
    return std::move(entries_);
  }

 private:
  // The message being read; a field is present once its keyword was seen.
  struct Pending {
    std::optional<std::string> context;
    std::optional<std::string> id;
    std::optional<std::string> text;
    int line = 0;
    bool fuzzy = false;
  };

  // Keeps the first failure only: when Finish fails inside Line, Line still carries on to its end,
  // and a later problem must not replace the first.
  void Fail(int line, const std::string& what) {
    if (!ok_) return;
    ok_ = false;
    error_ = fileName_ + ":" + std::to_string(line) + ": " + what;
  }

  void Line(std::string_view raw) {
    // Checked line by line so that the error can name the place. The offset counts from 0, the
    // message from 1.
    if (const size_t bad = FindInvalidUtf8(raw); bad != std::string_view::npos) {
      return Fail(lineNumber_, "not valid UTF-8 at byte " + std::to_string(bad + 1) + " of the line");
    }
    if (raw.find('\0') != std::string_view::npos) return Fail(lineNumber_, "a NUL byte");
    const std::string_view line = Trim(raw);
    // A blank line does not end a message; a quoted line after it still continues the last string.
    if (line.empty()) return;
    if (line.front() == '#') {
      // A comment after a msgstr belongs to the next message. Without finishing the current one
      // first, a fuzzy flag would land on the wrong message.
      if (pending_.text) Finish();
      // "#, fuzzy, c-format": flags are words separated by commas.
      if (line.substr(0, 2) == "#," && line.find("fuzzy") != std::string_view::npos) pending_.fuzzy = true;
      return;
    }
    if (line.front() == '"') {
      // Null until a keyword's string was read, and again after each Finish.
      if (!continued_) return Fail(lineNumber_, "a string that continues no msgctxt, msgid or msgstr");
      std::string more;
      std::string why;
      if (!ReadQuoted(line, more, why)) return Fail(lineNumber_, why);
      *continued_ += more;
      return;
    }
    // The keyword also ends at a quote, so msgid"x" reads the same as msgid "x".
    size_t wordEnd = 0;
    while (wordEnd < line.size() && !IsSpace(line[wordEnd]) && line[wordEnd] != '"') ++wordEnd;
    const std::string_view keyword = line.substr(0, wordEnd);
    const std::string_view rest = line.substr(wordEnd);
    if (keyword == "msgid_plural" || keyword.substr(0, 7) == "msgstr[") {
      return Fail(lineNumber_, "plural forms (" + std::string(keyword) +
                                   ") are not read: give each count its own entry key");
    }
    if (keyword == "msgctxt") {
      if (pending_.text) Finish();
      // A complete message was finished just above, so whatever is still pending lacks its msgstr.
      if (pending_.context || pending_.id)
        return Fail(lineNumber_, "msgctxt inside an entry that has no msgstr yet");
      Start(pending_.context, rest);
    } else if (keyword == "msgid") {
      if (pending_.text) Finish();
      // A pending context is fine here. A missing one is left to Finish, which accepts that only
      // for the header.
      if (pending_.id) return Fail(lineNumber_, "msgid follows a msgid that has no msgstr");
      pending_.line = lineNumber_;
      Start(pending_.id, rest);
    } else if (keyword == "msgstr") {
      if (!pending_.id) return Fail(lineNumber_, "msgstr without a msgid before it");
      if (pending_.text) return Fail(lineNumber_, "a second msgstr for one msgid");
      Start(pending_.text, rest);
    } else {
      Fail(lineNumber_,
           "expected msgctxt, msgid, msgstr, a string or a comment, got \"" + std::string(keyword) + "\"");
    }
  }

  void Start(std::optional<std::string>& field, std::string_view rest) {
    // Read into a local, so that a broken string leaves the field absent. Once the field is set,
    // continued_ points into pending_ and later quoted lines extend it in place.
    std::string value;
    std::string why;
    if (!ReadQuoted(rest, value, why)) return Fail(lineNumber_, why);
    field = std::move(value);
    continued_ = &*field;
  }

  // Ends the pending message: keeps it, checks it as the header, or skips it as gettext would.
  void Finish() {
    // Emptied before the checks, so each early return leaves a fresh message. continued_ pointed
    // into the old one and must go with it.
    Pending done = std::move(pending_);
    pending_ = {};
    continued_ = nullptr;
    if (!done.context && !done.id) return;  // comments at the end of the file
    // Only msgid sets the line. A msgctxt without one has 0 and is reported at the line reached by
    // now.
    const int line = done.line ? done.line : lineNumber_;
    // Escapes can spell any byte; the strings must still be text the game can show and log.
    for (const std::optional<std::string>* field : {&done.context, &done.id, &done.text}) {
      if (!*field) continue;
      if ((*field)->find('\0') != std::string::npos) return Fail(line, "an escape gives a NUL character");
      if (!IsValidUtf8(**field)) return Fail(line, "escapes give bytes that are not UTF-8");
    }
    if (!done.id) return Fail(line, "msgctxt without a msgid");
    if (!done.text) return Fail(line, "msgid \"" + *done.id + "\" has no msgstr");
    if (!done.context) {
      if (!done.id->empty()) {
        return Fail(line, "msgid \"" + *done.id + "\" has no msgctxt: every entry names its string table");
      }
      // No context and an empty id make this the header. One that names no charset is accepted.
      const std::string charset = HeaderCharset(*done.text);
      if (!charset.empty() && !IsUtf8Name(charset)) {
        return Fail(line, "the header says charset " + charset + "; only UTF-8 is read");
      }
      return;
    }
    if (done.context->empty()) return Fail(line, "empty msgctxt: it names the string table");
    if (done.id->empty()) return Fail(line, "empty msgid in table \"" + *done.context + "\"");
    // Without a separator, table "ab" with key "c" and table "a" with key "bc" would both become
    // "abc".
    const std::string key = *done.context + '\x04' + *done.id;  // gettext's own separator
    if (const auto seen = firstLine_.find(key); seen != firstLine_.end()) {
      return Fail(line, "duplicate entry \"" + *done.id + "\" in table \"" + *done.context +
                            "\" (first at line " + std::to_string(seen->second) + ")");
    }
    // Recorded before the skip below, so a fuzzy or untranslated entry still clashes with a later
    // one of the same key.
    firstLine_.emplace(key, line);
    if (done.fuzzy || done.text->empty()) return;
    entries_.push_back({std::move(*done.context), std::move(*done.id), std::move(*done.text), line});
  }

  // A reference: the name must outlive the parser, which ParsePo uses up within one expression.
  const std::string& fileName_;
  int lineNumber_ = 0;
  bool ok_ = true;
  std::string error_;
  Pending pending_;
  std::string* continued_ = nullptr;  // the field that a following "..." line extends
  std::map<std::string, int> firstLine_;
  std::vector<PoEntry> entries_;
};

}  // namespace

std::optional<std::vector<PoEntry>> ParsePo(std::string_view text, const std::string& fileName,
                                            std::string& error) {
  return Parser(fileName).Run(text, error);
}

std::optional<std::vector<PoEntry>> ReadPoFile(const std::string& path, std::string& error) {
  std::string why;
  const std::optional<std::string> text = ReadTextFile(path, &why);
  if (!text) {
    // There is no line to name yet, so the reason from ReadTextFile is passed on as it is.
    error = why;
    return std::nullopt;
  }
  return ParsePo(*text, path, error);
}

}  // namespace shamble
