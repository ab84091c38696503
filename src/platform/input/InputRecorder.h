#pragma once

#include <string>
#include <vector>

#include "platform/input/InputScript.h"

namespace shamble {

class InputState;

// Writes the input of a session as a script, so that playing the script gives every frame the
// same input again. Positions are kept as screen fractions, so a replay at another screen size
// still touches the same places.
class InputRecorder {
 public:
  explicit InputRecorder(std::string path);
  // An open recorder closes itself; call Close to learn whether the file was written.
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // What a replay needs beyond the events; the frame steps are added by Capture.
  void SetReplayInfo(ReplayInfo info) { replay_ = std::move(info); }
  // After the input phase of every frame: keeps that frame's changes, timed at its start, and
  // the frame's time step.
  void Capture(double frameStartTime, double frameStep, const InputState& state);
  // Writes the file once; false, after an error line, if it could not (later calls say the same).
  bool Close();

  const std::vector<InputEvent>& events() const { return events_; }

 private:
  std::string path_;
  std::vector<InputEvent> events_;
  std::optional<ReplayInfo> replay_;
  std::vector<double> frameSteps_;
  bool closed_ = false;
  bool written_ = false;
};

}  // namespace shamble
