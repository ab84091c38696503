/*
 * Pins down how the game window gets its size and place: the first placement computed from the
 * desktop, the choice between command line, remembered placement and that first one, and the JSON
 * file that carries a placement between runs. An unset x and y stand for a centred window
 * throughout. Reading a missing file gives no placement and no error, while a faulty file gives an
 * error with its path and the fault.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace shamble {
namespace {

TEST(WindowPlacementTest, TheFirstWindowFitsInAShareOfTheDesktop) {
  struct Case {
    DesktopArea desktop;
    int width, height;
  };
  // Sizes are 16:9 inside 80 % of the desktop, rounded down at the end. For 1366x741 the height
  // gives 592.8, so the width is 1053.9 and becomes 1053; rounding the height first would give
  // 1052. For 300x200 the 80 % is 240x160, raised to 320x180 and then cut to the desktop's 300.
  const Case cases[] = {
      {{0, 0, 1280, 720}, 1024, 576},    // the small desktop: 80 % of it
      {{0, 0, 1920, 1080}, 1536, 864},   // a full-HD desktop
      {{0, 0, 3840, 2160}, 1920, 1080},  // never more than full HD
      {{0, 27, 1366, 741}, 1053, 592},   // a panel above: the height decides
      {{0, 0, 1080, 1920}, 864, 486},    // a portrait screen: the width decides
      {{0, 0, 300, 200}, 300, 180},      // never smaller than 320x180 unless the desktop is
  };
  for (const Case& c : cases) {
    const WindowPlacement p = FirstPlacement(c.desktop);
    EXPECT_EQ(p.width, c.width) << c.desktop.width << "x" << c.desktop.height;
    EXPECT_EQ(p.height, c.height) << c.desktop.width << "x" << c.desktop.height;
    EXPECT_LE(p.width, c.desktop.width);
    EXPECT_LE(p.height, c.desktop.height);
    // x and y are optionals, so this tests that they are unset; even a position of 0 would fail.
    EXPECT_FALSE(p.x || p.y || p.fullScreen);
  }
}

TEST(WindowPlacementTest, CommandLineSizeWinsThenTheRememberedPlacementIfItStillFits) {
  const DesktopArea desktop{0, 0, 1280, 720};
  WindowPlacement remembered{900, 500, 100, 80, true};

  // A size from the command line is taken as it is, even beyond the 1280x720 desktop, and drops
  // the remembered position and full-screen flag.
  const WindowPlacement sized = ChoosePlacement(desktop, remembered, std::make_pair(1920, 1080));
  EXPECT_EQ(sized, (WindowPlacement{1920, 1080, std::nullopt, std::nullopt, false}));

  // At 100,80 the 900x500 window ends at 1000,580, inside the desktop, so it comes back unchanged.
  EXPECT_EQ(ChoosePlacement(desktop, remembered, std::nullopt), remembered);
  EXPECT_EQ(ChoosePlacement(desktop, std::nullopt, std::nullopt), FirstPlacement(desktop));

  // Moved to a screen that is gone: the same size, centred.
  remembered.x = 2000;
  EXPECT_EQ(ChoosePlacement(desktop, remembered, std::nullopt),
            (WindowPlacement{900, 500, std::nullopt, std::nullopt, true}));
  // Remembered from a larger desktop: the first size, centred.
  const WindowPlacement big{1920, 1080, 0, 0, false};
  // 1920x1080 cannot fit in 1280x720 at any position, so the remembered size is dropped too and
  // 1024x576 results.
  EXPECT_EQ(ChoosePlacement(desktop, big, std::nullopt), FirstPlacement(desktop));
}

TEST(WindowPlacementTest, WrittenPlacementReadsBackAndBrokenFilesNameTheirFault) {
  TempFolder folder;
  const std::string path = folder / "settings/window-state.json";
  std::string error;
  EXPECT_FALSE(ReadWindowPlacement(path, error));
  EXPECT_EQ(error, "");  // missing is no fault

  // The negative x must survive the round trip.
  const WindowPlacement placement{1024, 576, -5, 40, true};
  ASSERT_TRUE(WriteWindowPlacement(path, placement, error)) << error;
  EXPECT_EQ(ReadWindowPlacement(path, error), placement);
  const WindowPlacement centred{800, 600, std::nullopt, std::nullopt, false};
  ASSERT_TRUE(WriteWindowPlacement(path, centred, error)) << error;
  EXPECT_EQ(ReadWindowPlacement(path, error), centred);

  // The text before the brackets is 20 characters long and the object itself is the first level,
  // so the 256th bracket, at column 276, opens level 257. The string must outlive the table below,
  // which keeps just its c_str pointer.
  const std::string deep = "{\"version\": 1, \"x\": " + std::string(300, '[');
  const std::pair<const char*, const char*> broken[] = {
      {"[1, 2]", "expected a JSON object"},
      {"{\"version\": 2, \"width\": 8, \"height\": 8}", "version"},
      {"{\"version\": 1, \"width\": 0, \"height\": 8}", "width"},
      {"{\"version\": 1, \"width\": 8, \"height\": \"8\"}", "height"},
      {"{\"version\": 1, \"width\": 8, \"height\": 8, \"x\": 3}", "x and y"},
      {"{\"version\": 1, \"width\": 8, \"height\": 8, \"fullScreen\": 1}", "fullScreen"},
      // Broken text says where, as every file the game reads does.
      {"{\"version\": 1, \"wid", "window-state.json: line 1, column 20: syntax error"},
      {"{\"version\": 1, \"width\": 8, \"height\": 8,\n \"width\": 9}",
       "line 2, column 2: duplicate key \"width\""},
      {deep.c_str(), "line 1, column 276: nested deeper than 256 levels"},
  };
  for (const auto& [text, where] : broken) {
    ASSERT_TRUE(WriteFileAtomic(path, text));
    // Emptied so that the message searched below comes from this read.
    error.clear();
    EXPECT_FALSE(ReadWindowPlacement(path, error)) << text;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(where), std::string::npos) << error << " / " << where;
  }
}

}  // namespace
}  // namespace shamble
