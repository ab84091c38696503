/*
 * Pins how colours and floats turn into text and back. Parsing reports success by its return value
 * and fills the colour passed in; writing turns each channel into a byte from 0 to 255 and prints
 * it as two hex digits.
 */
#include "platform/core/ColorText.h"

#include <gtest/gtest.h>

namespace shamble {
namespace {

TEST(ColorTextTest, ReadsSixAndEightDigitsOfEitherCase) {
  Color c;
  ASSERT_TRUE(ParseColorString("#FF8000", c));
  EXPECT_EQ(c, (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  ASSERT_TRUE(ParseColorString("#ff800073", c));
  EXPECT_EQ(c, (Color{1.0f, 128.0f / 255.0f, 0.0f, 115.0f / 255.0f}));
}

TEST(ColorTextTest, RefusesOtherFormsAndLeavesTheColourAlone) {
  for (const char* text : {"", "#", "FF8000", "#FF800", "#FF80000", "#FF8000733", "#GG8000", "#FF 800",
                           " #FF8000", "#FF8000 ", "red", "#-F8000"}) {
    // No channel starts at 0 or 1, so even a partial write shows, as from "#FF8000733", whose
    // leading digits are valid.
    Color c{0.25f, 0.5f, 0.75f, 0.5f};
    EXPECT_FALSE(ParseColorString(text, c)) << text;
    EXPECT_EQ(c, (Color{0.25f, 0.5f, 0.75f, 0.5f})) << text;
  }
}

TEST(ColorTextTest, WritesUpperCaseBytesRoundedToEven) {
  EXPECT_EQ(ColorToHexRGB({1.0f, 238.0f / 255.0f, 0.0f, 1.0f}), "FFEE00");
  // The alpha 0.45 * 255 is 114.75, which rounds to 115, hex 73.
  EXPECT_EQ(ColorToHexRGBA({1.0f, 0.0f, 93.0f / 255.0f, 0.45f}), "FF005D73");
  // 0.5 / 255 * 255 lies on a tie: it goes to the even byte, 0; 1.5 goes to 2.
  EXPECT_EQ(ColorByte(0.5f / 255.0f), 0);
  EXPECT_EQ(ColorByte(1.5f / 255.0f), 2);
  EXPECT_EQ(ColorByte(-0.5f), 0);
  EXPECT_EQ(ColorByte(2.0f), 255);
  for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(ColorByte(static_cast<float>(byte) / 255.0f), byte);
}

TEST(ColorTextTest, FloatsInTheirShortestRoundTripForm) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{115.0f / 255.0f, "0.4509804"},  {1.0f, "1"},     {0.0f, "0"},     {0.45f, "0.45"},
               {237.0f / 255.0f, "0.92941177"}, {-2.5f, "-2.5"}, {1e20f, "1e+20"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatShortestFloat(c.value), c.text);
    // The text may be shorter than the exact value, as "0.45" is for 0.45f, but must read back as
    // the same float.
    EXPECT_EQ(std::strtof(FormatShortestFloat(c.value).c_str(), nullptr), c.value);
  }
}

}  // namespace
}  // namespace shamble
