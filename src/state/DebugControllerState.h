#pragma once

#include <memory>

namespace shamble {

class DebugCommand;

// The console's two commands; empty until the console is created.
struct DebugControllerState {
  static inline std::shared_ptr<DebugCommand> QUZM;        // add money
  static inline std::shared_ptr<DebugCommand> MARBLEKNOT;  // unlock all levels
  // The console is open: Escape then belongs to its field and quits nothing.
  static inline bool consoleOpen = false;
};

}  // namespace shamble
