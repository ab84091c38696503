#pragma once

namespace shamble {

// The program's own requests to the platform. Quitting is a request, not an exit: the runtime
// reads it after the frame, so the frame ends and the preferences are written.
class Program {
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

  // Frames a second the game asks for; 0 asks for no limit (the display's pace, or as fast as
  // the machine goes). The windowed run starts it at its window settings' rate and paces its
  // frames by it from then on; headless runs step a fixed time and only keep the number.
  static void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0;
  }
  static int targetFrameRate() { return targetFrameRate_; }

 private:
  static inline bool quitRequested_ = false;
  static inline int targetFrameRate_ = 75;
};

}  // namespace shamble
