#pragma once

namespace shamble {

// The program's own requests to the platform. Quitting is a request, not an exit: the runtime
// reads it after the frame, so the frame ends and the preferences are written.
class Application {
 public:
  static void Quit() { quitRequested_ = true; }
  static bool QuitRequested() { return quitRequested_; }
  // A browser page cannot be closed by its program: there a quit would only freeze the page.
  static constexpr bool CanQuit() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
  }
  // A new run (tests, and the runtime before its first frame).
  static void ResetQuit() { quitRequested_ = false; }

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace shamble
