// The window's remembered place (window-state.json): read, placed on a desktop, written and
// read back. Reading must answer with a placement or an error line naming the file; the placement
// chosen must fit the desktop, and what is written must read back the same.
// Fuzz seeds: fuzz/seeds/window_state/*
// Fuzz sources: src/app/WindowPlacement.cpp src/app/VersionOneJson.cpp

#include <cstdlib>

#include "FuzzSupport.h"
#include "app/WindowPlacement.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  const std::string path = fuzz::WriteScratch("window-state.json", fuzz::Bytes(data, size));
  std::string error;
  const std::optional<WindowPlacement> read = ReadWindowPlacement(path, error);
  if (!read) {
    if (!error.empty() && error.rfind(path + ": ", 0) != 0) std::abort();  // the line names the file
    return 0;
  }
  const DesktopArea desktop{0, 0, 1920, 1080};
  const WindowPlacement placed = ChoosePlacement(desktop, read, std::nullopt);
  if (placed.width < 1 || placed.height < 1 || placed.width > desktop.width || placed.height > desktop.height)
    std::abort();
  if (placed.x && (*placed.x < desktop.x || *placed.x + placed.width > desktop.x + desktop.width))
    std::abort();
  if (!WriteWindowPlacement(path, *read, error)) std::abort();
  const std::optional<WindowPlacement> again = ReadWindowPlacement(path, error);
  if (!again || !(*again == *read)) std::abort();
  return 0;
}
