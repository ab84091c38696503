#pragma once

#include "platform/adservice/AdClient.h"

namespace shamble {

class Engine;

// The advertising client the game's components talk to: one per program, installed by the run
// (the house client) or by a test (the scripted one). With none installed the components get a
// client that never answers, so scenes that hold ad components still load and run.
class AdService {
 public:
  static AdClient& Client();
  static bool Installed();
};

// Installs `client` for as long as it lives and ties it into `engine`'s frames: the callbacks
// are delivered at the start of every frame, and the frame's input goes to the client first, so
// full-screen content it shows takes all of it. Make it after the engine (which resets the input
// state when it is built) and let it go before both.
class AdServiceScope {
 public:
  AdServiceScope(Engine& engine, AdClient& client);
  ~AdServiceScope();
  AdServiceScope(const AdServiceScope&) = delete;
  AdServiceScope& operator=(const AdServiceScope&) = delete;

 private:
  Engine& engine_;
  AdClient* previous_;
  int hook_ = 0;
};

}  // namespace shamble
