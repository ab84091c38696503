#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Utf8.h"
#include "platform/store/JsonText.h"

namespace shamble {

namespace {

// Nested(2, "1") gives "[[1]]".
std::string Nested(int depth, const std::string& inside = "") {
  return std::string(static_cast<size_t>(depth), '[') + inside + std::string(static_cast<size_t>(depth), ']');
}

}  // namespace

TEST(JsonText, NestingBeyondTheLimitIsRefusedWithItsPlace) {
  std::string error;
  EXPECT_FALSE(ParseJsonText(Nested(kMaxJsonDepth), error).is_discarded()) << error;

  // 200 KB of brackets: parsing alone would pass, writing or comparing the value would not.
  const nlohmann::json deep = ParseJsonText("{\"a\":\n  " + Nested(100000) + "}", error);
  // The object is level 1, so the n-th bracket opens level n + 1. The first one too deep is number
  // kMaxJsonDepth, and two spaces stand before it, hence the column kMaxJsonDepth + 2.
  EXPECT_TRUE(deep.is_discarded());
  EXPECT_EQ(error, "line 2, column " + std::to_string(kMaxJsonDepth + 2) + ": nested deeper than " +
                       std::to_string(kMaxJsonDepth) + " levels");

  // Brackets inside strings, escaped quotes included, do not nest.
  const std::string inString = "[\"\\\"" + std::string(1000, '[') + "\"]";
  EXPECT_FALSE(ParseJsonText(inString, error).is_discarded()) << error;
}

TEST(JsonText, ANumberOutOfRangeSaysWhereInOurWords) {
  std::string error;
  EXPECT_TRUE(ParseJsonText("{\"a\": 1,\n \"b\": -1e309}", error).is_discarded());
  // A double ends near 1.8e308. Column 7 is the minus sign, where the number starts, not where
  // reading it stopped.
  EXPECT_EQ(error, "line 2, column 7: the number -1e309 is out of range");
}

TEST(JsonText, ASyntaxErrorQuotingBrokenBytesIsValidText) {
  std::string error;
  EXPECT_TRUE(ParseJsonText("{\"a\": \xFF\xFE}", error).is_discarded());
  EXPECT_TRUE(IsValidUtf8(error)) << error;
  EXPECT_NE(error.find("\\xFF"), std::string::npos) << error;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(error.rfind("line 1, column ", 0), 0u) << error;
}

// The parser alone keeps the last of two equal keys: a preferences file with two "entries"
// would lose the first without a word, and the next write would make the loss final.
TEST(JsonText, ADuplicateKeyIsRefusedWithItsPlace) {
  const struct {
    const char* text;
    const char* error;  // empty: the text reads
  } cases[] = {
      {"{\"version\": 1,\n \"entries\": {},\n \"entries\": {\"money\": 5}}",
       "line 3, column 2: duplicate key \"entries\""},
      {"{\"a\": {\"x\": 1, \"y\": 2, \"x\": 3}}", "line 1, column 24: duplicate key \"x\""},
      {"{\"objects\": [], \"\\u006fbjects\": []}", "line 1, column 17: duplicate key \"objects\""},
      {"[{\"a\": 1}, {\"a\": 2}, {\"b\": \"a\", \"a\": \"b\"}]", ""},            // each object its own keys
      {"{\"a\": \"\\\"a\\\":\", \"\\\"a\\\"\": 1, \"b\": [\"a\", \"a\"]}", ""},  // a value is no key
      {"{\"a\": {\"a\": {\"a\": 1}}}", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const nlohmann::json value = ParseJsonText(c.text, error);
    EXPECT_EQ(value.is_discarded(), *c.error != '\0');
    if (*c.error) {
      EXPECT_EQ(error, c.error);
    }
  }
  // The key is quoted cut, as every value in an error line.
  const std::string key(100000, 'k');
  std::string error;
  EXPECT_TRUE(ParseJsonText("{\"" + key + "\": 1, \"" + key + "\": 2}", error).is_discarded());
  EXPECT_EQ(error, "line 1, column 100009: duplicate key \"" + std::string(40, 'k') + "...\"");
}

// A 50 MB string that never ends once gave a 36 MB log line: the parser quotes its whole token.
TEST(JsonText, ABrokenTokenIsQuotedCutAndStringsMustBeUtf8) {
  const std::string huge(1 << 20, 'x');
  const struct {
    std::string text;
    const char* start;
  } cases[] = {
      {"{\"a\": \"" + huge, "line 1, column "},
      {"{\"a\": 1" + huge + "}", "line 1, column "},
      {"[1, -" + std::string(400, '9') + "e999]", "line 1, column 5: the number -999999999"},
      {"{\"a\": \"caf\xC3\"}", "line 1, column "},       // cut inside a character
      {"{\"a\": \"\xED\xA0\x80\"}", "line 1, column "},  // a surrogate written as UTF-8
      {"{\"a\": \"\\ud800\"}", "line 1, column "},       // a lone surrogate escaped
      // The parser alone stops at a NUL and takes what comes before it.
      {std::string("{}\0\n{\"a\": 1, \"a\": 2}", 17), "line 1, column 3: a NUL byte"},
      {std::string("{\"a\":\n \"b\0\"}", 12), "line 2, column 4: a NUL byte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    std::string error;
    EXPECT_TRUE(ParseJsonText(c.text, error).is_discarded());
    EXPECT_EQ(error.rfind(c.start, 0), 0u) << error;
    EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
    EXPECT_TRUE(IsValidUtf8(error)) << error;
  }
}

TEST(JsonText, SummariesAreShortWhateverTheValue) {
  const struct {
    nlohmann::json value;
    const char* summary;
  } cases[] = {
      {nlohmann::json::parse(R"([1, "a", {"b": null}, [], {}])"), R"([1,"a",{"b":null},[],{}])"},
      {2.5, "2.5"},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
      {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
      {std::string(1000, 'x'), "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
      {nlohmann::json::parse(Nested(200, "1")), "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[..."},
  };
  for (const auto& c : cases) EXPECT_EQ(SummarizeJson(c.value), c.summary);

  nlohmann::json wide = nlohmann::json::array();
  for (int i = 0; i < 100000; ++i) wide.push_back(i);
  // The limit counts the text before the dots: a bracket, ten digits and nine commas make 20.
  EXPECT_EQ(SummarizeJson(wide, 20), "[0,1,2,3,4,5,6,7,8,9...");
}

TEST(Utf8, BrokenSequencesAreFoundAndEscaped) {
  // invalidAt is a byte offset to the start of the broken sequence. In the last case that is 2,
  // the lead byte, although the bytes after "ok" are wrong only because a third is missing.
  const struct {
    const char* text;
    size_t invalidAt;
    const char* escaped;
  } cases[] = {
      {"plain", std::string::npos, "plain"},
      {"\xC3\xA9\xE2\x9C\x93\xF0\x9F\xA7\x9F", std::string::npos, "\xC3\xA9\xE2\x9C\x93\xF0\x9F\xA7\x9F"},
      {"a\xFF", 1, "a\\xFF"},
      {"\xC0\xAF", 0, "\\xC0\\xAF"},                    // overlong '/'
      {"\xED\xA0\x80", 0, "\\xED\\xA0\\x80"},           // a surrogate
      {"\xF4\x90\x80\x80", 0, "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
      {"ok\xE2\x9C", 2, "ok\\xE2\\x9C"},                // cut short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindInvalidUtf8(c.text), c.invalidAt) << c.escaped;
    EXPECT_EQ(EscapeInvalidUtf8(c.text), c.escaped);
    EXPECT_TRUE(IsValidUtf8(EscapeInvalidUtf8(c.text)));
  }
}

}  // namespace shamble
