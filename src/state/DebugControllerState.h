#pragma once

#include <memory>

namespace shamble {

class DebugCommand;

// The console's two commands; empty until the console is created.
struct DebugControllerState {
  std::shared_ptr<DebugCommand> QUZM;        // add money
  std::shared_ptr<DebugCommand> MARBLEKNOT;  // unlock all levels
  // The console is open: Escape then belongs to its field and quits nothing.
  bool consoleOpen = false;
  bool operator==(const DebugControllerState&) const = default;
};

}  // namespace shamble
