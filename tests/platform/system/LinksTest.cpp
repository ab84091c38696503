/*
 * Checks which addresses may be opened, how an accepted one reaches an external program, and how a
 * quit request is held. The validation cases run from a table, one test per address. The handler
 * tests put a small script in place of the real program, call OpenLink, wait for the started
 * processes with WaitForLinkHandlers and then read what the script wrote. The handler, the log and
 * the quit flag are global, so tests set or reset them around their own checks.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/system/Links.h"
#include "platform/system/Program.h"
#include "support/TempFolder.h"

namespace shamble {
namespace {

struct LinkCase {
  const char* address;
  bool opens;
};

const LinkCase kLinks[] = {
    {"https://forum.example.org/t/shamble", true},
    {"http://example.com", true},
    {"HTTPS://Example.com/Path?q=1&r=2#top", true},
    {"mailto:support@example.com?subject=Shamble", true},
    {"https://example.com/?q=$(rm${IFS}-rf)&x='\"`", true},  // odd, but no shell ever sees it
    {"", false},
    {"example.com", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"ftp://example.com/file", false},
    {"-https://example.com", false},
    {"https://", false},
    {"https:///path", false},
    {"mailto:", false},
    {"https://example.com/a b", false},
    {"https://example.com/\n--new-window", false},
    {"https://example.com/\x7f", false},
};

// GoogleTest would print the raw bytes, pointers included, into every test's ctest name.
void PrintTo(const LinkCase& link, std::ostream* out) {
  // The cast matters where char is signed: a byte from 0x80 up would be negative and count as a
  // control byte.
  for (const char* c = link.address; *c; ++c) {
    if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f) {
      *out << "\\x" << std::hex << static_cast<int>(static_cast<unsigned char>(*c)) << std::dec;
    } else {
      *out << *c;
    }
  }
}

class LinkValidation : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkValidation, OnlyWebAndMailAddressesOpen) {
  std::string why;
  EXPECT_EQ(IsOpenableLink(GetParam().address, &why), GetParam().opens) << why;
  // The reason must be filled in exactly when the address is refused.
  EXPECT_EQ(why.empty(), GetParam().opens);
}

// Named by position, so ctest's names stay the same from build to build.
INSTANTIATE_TEST_SUITE_P(Addresses, LinkValidation, ::testing::ValuesIn(kLinks),
                         [](const ::testing::TestParamInfo<LinkCase>& param) {
                           // GoogleTest allows letters, digits and underscores here, so the
                           // address itself cannot be the name. The empty address at index 5
                           // becomes refused_5.
                           return std::string(param.param.opens ? "opens_" : "refused_") +
                                  std::to_string(param.index);
                         });

// A stand-in for xdg-open that writes down how many arguments it got and the first one.
class LinkHandlerTest : public ::testing::Test {
 protected:
  LinkHandlerTest() {
    handler = folder / "fake-open";
    // Each call appends two lines, the argument count and the first argument; appending lets one
    // test read several calls in order.
    const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" >> '" + (folder / "calls") + "'\n";
    EXPECT_TRUE(WriteFileAtomic(handler, script));
    ::chmod(handler.c_str(), 0755);
    SetLinkHandler(handler);
    Log::Clear();
  }
  ~LinkHandlerTest() override { SetLinkHandler(""); }

  TempFolder folder;
  std::string handler;
};

TEST_F(LinkHandlerTest, TheHandlerGetsTheAddressAsItsOneArgument) {
  // A shell would expand the $(...) and the backtick, so the recorded text would no longer equal
  // the address.
  const std::string address = "https://example.com/?q=$(touch${IFS}pwned)&x='\"`;echo";
  // One at a time: two handlers started together may write their lines in either order.
  ASSERT_TRUE(OpenLink(address));
  // The wait returns how many handlers it waited for, and must come before the file is read, since
  // the script runs in its own process.
  EXPECT_EQ(WaitForLinkHandlers(), 1);
  ASSERT_TRUE(OpenLink("mailto:a@example.com"));
  EXPECT_EQ(WaitForLinkHandlers(), 1);
  EXPECT_EQ(TextOf(folder / "calls"), "1\n" + address + "\n1\nmailto:a@example.com\n");
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(LinkHandlerTest, ARefusedAddressStartsNothing) {
  EXPECT_FALSE(OpenLink("file:///etc/passwd"));
  EXPECT_EQ(WaitForLinkHandlers(), 0);
  EXPECT_FALSE(FileExists(folder / "calls"));
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(Log::Entries()[0].text,
            "Open link: refused \"file:///etc/passwd\": only http, https and mailto addresses are opened");
}

TEST_F(LinkHandlerTest, AMissingHandlerIsAnErrorLine) {
  SetLinkHandler(folder / "no-such-program");
  EXPECT_FALSE(OpenLink("https://example.com"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Open link: cannot start " + (folder / "no-such-program")));
}

// A handler set in code wins over the environment variable, which wins over xdg-open. The variable
// is looked up at each call, so a change made after the first lookup still counts.
TEST(LinkHandler, XdgOpenUnlessTheEnvironmentNamesAnother) {
  SetLinkHandler("");
  ::unsetenv("SHAMBLE_LINK_HANDLER");
  EXPECT_EQ(LinkHandler(), "xdg-open");
  ::setenv("SHAMBLE_LINK_HANDLER", "/opt/open-it", 1);
  EXPECT_EQ(LinkHandler(), "/opt/open-it");
  SetLinkHandler("/bin/true");
  EXPECT_EQ(LinkHandler(), "/bin/true");
  SetLinkHandler("");
  ::unsetenv("SHAMBLE_LINK_HANDLER");
}

TEST(Program, QuitIsARequestTheRuntimeReads) {
  Program::ResetQuit();
  EXPECT_FALSE(Program::QuitRequested());
  Program::Quit();
  // Asking twice is the same as asking once, and one reset clears it.
  Program::Quit();
  EXPECT_TRUE(Program::QuitRequested());
  Program::ResetQuit();
  EXPECT_FALSE(Program::QuitRequested());
}

}  // namespace
}  // namespace shamble
