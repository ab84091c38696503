/*
 * Tests LocalizedString, which holds a reference to a table entry and delivers its text to bound
 * receivers, and StringBinding, the handle that keeps a receiver bound. Bind delivers the current
 * text at once, and a language change, SetRef or Refresh delivers again. A binding ends when its
 * handle is released, reassigned or destroyed, or when the string itself goes away, so either side
 * may end first. The receivers record all they get, which lets the tests check exact sequences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocaleFixture.h"
#include "platform/locale/LocalizedString.h"

namespace shamble::test {
namespace {

using Texts = std::vector<std::string>;

// With the languages loaded and English selected, each test's first delivery ends in "@en".
class LocalizedStringTest : public LocaleTest {
 protected:
  LocalizedStringTest() { LoadSmall(); }
};

// The second receiver joins after the change to German, so it starts with "Easy@de" and gets no
// earlier text.
TEST_F(LocalizedStringTest, ABoundReceiverGetsTheTextAtOnceAndAfterEveryChange) {
  LocalizedString easy({"UI Feedback", "difficulty_easy"});
  Received a;
  Received b;
  StringBinding first = easy.Bind(a.Receiver());
  EXPECT_EQ(a.texts, Texts{"Easy@en"});
  Localization::SelectLocale("de");
  StringBinding second = easy.Bind(b.Receiver());
  Localization::SelectLocale("ru");
  EXPECT_EQ(a.texts, (Texts{"Easy@en", "Easy@de", "Easy@ru"}));
  EXPECT_EQ(b.texts, (Texts{"Easy@de", "Easy@ru"}));
  EXPECT_EQ(easy.boundCount(), 2);
}

// Refresh delivers even when the text has not changed, so the kept receiver sees "Easy@de" twice.
TEST_F(LocalizedStringTest, AReleasedBindingGetsNothingMore) {
  LocalizedString easy({"UI Feedback", "difficulty_easy"});
  Received kept;
  Received released;
  StringBinding keep = easy.Bind(kept.Receiver());
  StringBinding binding = easy.Bind(released.Receiver());
  binding.Release();
  EXPECT_FALSE(binding.bound());
  EXPECT_TRUE(keep.bound());
  {
    Received scoped;
    // Declared after the receiver it writes to, so it is destroyed, and unbound, first.
    StringBinding gone = easy.Bind(scoped.Receiver());
  }  // the handle's end unbinds too
  Localization::SelectLocale("de");
  easy.Refresh();
  EXPECT_EQ(released.texts, Texts{"Easy@en"});
  EXPECT_EQ(kept.texts, (Texts{"Easy@en", "Easy@de", "Easy@de"}));
  EXPECT_EQ(easy.boundCount(), 1);
}

TEST_F(LocalizedStringTest, ReassigningAHandleReleasesItsOldBinding) {
  LocalizedString appear({"UI Feedback", "difficulty_easy"});
  LocalizedString disappear({"UI Feedback", "difficulty_hard"});
  Received label;
  StringBinding binding = appear.Bind(label.Receiver());
  // The right side runs first, so "Hard@en" arrives before the old binding is released. Both
  // bindings feed the same receiver; a survivor would add "Easy@de" after the language change.
  binding = disappear.Bind(label.Receiver());
  Localization::SelectLocale("de");
  EXPECT_EQ(label.texts, (Texts{"Easy@en", "Hard@en", "Hard@de"}));
  EXPECT_EQ(appear.boundCount(), 0);
}

// A receiver can be bound before the string refers to anything. SetRef then delivers the first
// text by itself, and Refresh repeats it.
TEST_F(LocalizedStringTest, RefreshAndSetRefDeliverToEveryReceiver) {
  LocalizedString text;
  Received r;
  StringBinding binding = text.Bind(r.Receiver());
  EXPECT_TRUE(r.texts.empty());  // an empty reference delivers nothing
  text.SetRef({"StringExampleTable", "exampleKey"});
  text.Refresh();
  EXPECT_EQ(r.texts, (Texts{"Example@en", "Example@en"}));
  EXPECT_EQ(text.Text(), "Example@en");
}

TEST_F(LocalizedStringTest, AMissingEntryDeliversItsKeyWithAWarning) {
  LocalizedString missing({"UI Feedback", "no_such_key"});
  Received r;
  StringBinding binding = missing.Bind(r.Receiver());
  EXPECT_EQ(r.texts, Texts{"no_such_key"});
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no entry \"no_such_key\" in string table \"UI Feedback\""));
}

TEST_F(LocalizedStringTest, BindingsEndWithTheirString) {
  Received r;
  // Declared outside the block so that the handle outlives its string. It must then report itself
  // unbound, and releasing it must do nothing.
  StringBinding binding;
  {
    LocalizedString easy({"UI Feedback", "difficulty_easy"});
    binding = easy.Bind(r.Receiver());
  }
  EXPECT_FALSE(binding.bound());
  Localization::SelectLocale("de");  // must not reach the freed string
  binding.Release();
  EXPECT_EQ(r.texts, Texts{"Easy@en"});
}

// Both receivers count the delivery made by Bind as their first. German is the second for each,
// where self lets go; Russian is the destroyer's third, where the string is freed in the middle of
// its own delivery. English then reaches nobody, so the counts stay at 2 and 3.
TEST_F(LocalizedStringTest, AReceiverMayReleaseItselfOrDestroyItsString) {
  auto easy = std::make_unique<LocalizedString>(StringRef{"UI Feedback", "difficulty_easy"});
  StringBinding self;
  int selfCalls = 0;
  self = easy->Bind([&](const std::string&) {
    // On the first call Bind has not returned yet and `self` is still empty, so the release has to
    // wait for the second.
    if (++selfCalls == 2) self.Release();
  });
  int destroyerCalls = 0;
  StringBinding destroyer = easy->Bind([&](const std::string&) {
    if (++destroyerCalls == 3) easy.reset();
  });
  Localization::SelectLocale("de");  // self releases itself
  Localization::SelectLocale("ru");  // destroyer frees the string
  Localization::SelectLocale("en");
  EXPECT_EQ(selfCalls, 2);
  EXPECT_EQ(destroyerCalls, 3);
  EXPECT_EQ(easy, nullptr);
}

}  // namespace
}  // namespace shamble::test
