/*
 * Feeds PO text to ParsePo and compares the entries, their line numbers and the error text with
 * what is expected. Input that must parse goes through ParseOk; broken input calls ParsePo
 * directly, so that the error string can be compared. The last test goes through ReadPoFile with a
 * real path. The tests share no state: each builds its own text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/locale/PoReader.h"
#include "support/TempFolder.h"

namespace shamble {
namespace {

// A failed parse is recorded here and gives an empty vector, so the caller runs on. Callers
// therefore assert the size before they index the result.
std::vector<PoEntry> ParseOk(const std::string& text) {
  std::string error;
  auto entries = ParsePo(text, "t.po", error);
  EXPECT_TRUE(entries) << error;
  return entries.value_or(std::vector<PoEntry>{});
}

TEST(PoReader, ReadsContextsEscapesContinuationsAndSkipsWhatGettextSkips) {
  // Backslashes are doubled so that the reader, not the C++ compiler, resolves the escapes. The
  // pieces mix CRLF and LF line endings on purpose.
  const std::string text =
      "\xEF\xBB\xBF# translator comment\r\n"
      "msgid \"\"\r\n"
      "msgstr \"\"\r\n"
      "\"Content-Type: text/plain; charset=utf-8\\n\"\r\n"
      "\n"
      "#. extracted comment\n"
      "#: src/where.cpp:12\n"
      "msgctxt \"UI Feedback\"\n"
      "msgid \"difficulty_easy\"\n"
      "msgstr \"Leicht\"\n"
      "msgctxt \"Story\"\n"  // no blank line between entries
      "msgid \"intro\"\n"
      "msgstr \"\"\n"
      "  \"Zeile eins\\n\"\n"
      "\"Tab\\there, \\\"quoted\\\", back\\\\slash, octal \\101, hex \\x42\"\n"
      "\n"
      "#, fuzzy\n"
      "msgctxt \"Story\"\n"
      "msgid \"unsure\"\n"
      "msgstr \"Vielleicht\"\n"
      "\n"
      "msgctxt \"Story\"\n"
      "msgid \"untranslated\"\n"
      "msgstr \"\"\n"
      "\n"
      "#~ msgctxt \"Story\"\n"
      "#~ msgid \"obsolete\"\n"
      "#~ msgstr \"Alt\"\n"
      "msgctxt \"Story\"\n"
      "msgid \"русский\"\n"
      "msgstr \"Привет, Français, Español\"\n";
  const std::vector<PoEntry> entries = ParseOk(text);
  // Left out are the header with its empty msgid, the fuzzy entry, the one with an empty msgstr
  // and the obsolete one behind "#~".
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].context, "UI Feedback");
  EXPECT_EQ(entries[0].id, "difficulty_easy");
  EXPECT_EQ(entries[0].text, "Leicht");
  EXPECT_EQ(entries[0].line, 9);
  EXPECT_EQ(entries[1].context, "Story");
  // Continuation strings are joined with nothing between them; the line break comes from the \n
  // escape. Octal 101 is 65, "A", and hex 42 is 66, "B".
  EXPECT_EQ(entries[1].text, "Zeile eins\nTab\there, \"quoted\", back\\slash, octal A, hex B");
  EXPECT_EQ(entries[2].id, "русский");
  EXPECT_EQ(entries[2].text, "Привет, Français, Español");
}

TEST(PoReader, ABrokenFileIsOneLineNamingFileAndLine) {
  const std::string entry = "msgctxt \"T\"\nmsgid \"k\"\nmsgstr \"v\"\n";
  const struct {
    // A std::string, as one case holds a NUL byte in the middle: built from a plain char pointer,
    // the text would end there.
    std::string text;
    std::string error;
  } cases[] = {
      {"msgctxt \"T\"\nmsgid \"k\"\nmsgstr \"open\n", "t.po:3: unterminated string"},
      {"msgctxt \"T\"\nmsgid \"k\"\nmsgstr \"a\\qb\"\n", "t.po:3: unknown escape sequence \"\\q\""},
      {"msgctxt \"T\"\nmsgid \"k\"\nmsgstr v\n", "t.po:3: expected a string in double quotes"},
      {"msgctxt \"T\"\nmsgid \"k\"\nmsgstr \"v\" x\n", "t.po:3: text after the closing quote"},
      {"msgctxt \"T\"\nmsgid \"k\"\n", "t.po:2: msgid \"k\" has no msgstr"},
      {"msgid \"k\"\nmsgstr \"v\"\n", "t.po:1: msgid \"k\" has no msgctxt"},
      {entry + "\n" + entry, "t.po:6: duplicate entry \"k\" in table \"T\" (first at line 2)"},
      {"msgctxt \"T\"\nmsgid \"k\"\nmsgid_plural \"ks\"\nmsgstr[0] \"v\"\n",
       "t.po:3: plural forms (msgid_plural)"},
      {"msgctxt \"T\"\nmsgid \"k\"\nmsgstr[0] \"v\"\n", "t.po:3: plural forms (msgstr[0])"},
      {"\"dangling\"\n", "t.po:1: a string that continues no msgctxt, msgid or msgstr"},
      {entry + "msgtxt \"T\"\n",
       "t.po:4: expected msgctxt, msgid, msgstr, a string or a comment, got \"msgtxt\""},
      {"msgctxt \"T\"\nmsgid \"k\"\nmsgstr \"\xC3(\"\n", "t.po:3: not valid UTF-8 at byte 9 of the line"},
      {"msgctxt \"T\"\nmsgid \"k\"\nmsgstr \"\\xff\"\n", "t.po:2: escapes give bytes that are not UTF-8"},
      {"msgctxt \"T\"\nmsgid \"k\\0\"\nmsgstr \"v\"\n", "t.po:2: an escape gives a NUL character"},
      {"msgctxt \"T\"\nmsgid \"k\"\nmsgstr \"v\\x00\"\n", "t.po:2: an escape gives a NUL character"},
      {std::string("msgctxt \"T\"\nmsgid \"k\"\nmsgstr \"v\0w\"\n", 36), "t.po:3: a NUL byte"},
      {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n",
       "t.po:1: the header says charset ISO-8859-1; only UTF-8 is read"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParsePo(c.text, "t.po", error)) << c.text;
    // rfind with position 0 matches at the very start or not at all, so the expected text is a
    // prefix and the message may go on after it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nfor:\n" << c.text;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(PoReader, EveryLineEndingAndEscapedUtf8ReadAlike) {
  // Lone carriage returns once made the whole file one line; a character may be spelled in
  // escapes across continuation lines.
  for (const char* newline : {"\n", "\r\n", "\r"}) {
    std::string text =
        "msgctxt \"T\"\nmsgid \"k\"\nmsgstr \"caf\\xC3\"\n\"\\xA9\"\nmsgctxt \"T\"\nmsgid \"m\"\nmsgstr "
        "\"n\"\n";
    // The search resumes behind the inserted ending. With "\r\n" the replacement itself holds a
    // '\n', and starting again at the same place would find it forever.
    for (size_t at = text.find('\n'); at != std::string::npos;
         at = text.find('\n', at + std::strlen(newline))) {
      text.replace(at, 1, newline);
    }
    const std::vector<PoEntry> entries = ParseOk(text);
    ASSERT_EQ(entries.size(), 2u) << text;
    EXPECT_EQ(entries[0].text, "caf\xC3\xA9");
    // Still 6 with "\r\n": the pair counts as one line end, not two.
    EXPECT_EQ(entries[1].line, 6);
  }
}

TEST(PoReader, AMissingFileNamesThePath) {
  TempFolder dir;
  std::string error;
  EXPECT_FALSE(ReadPoFile(dir / "xx.po", error));
  EXPECT_NE(error.find(dir / "xx.po"), std::string::npos) << error;
  // The system's wording for a file that does not exist, so the message gives the reason as well
  // as the path.
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
}  // namespace shamble
