/*
 * Gathers each frame's input changes and time step in memory and writes them as one script on
 * Close. Nothing reaches the disk before that.
 */
#include "platform/input/InputRecorder.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"

namespace shamble {

InputRecorder::InputRecorder(std::string path) : path_(std::move(path)) {}

InputRecorder::~InputRecorder() { Close(); }

void InputRecorder::Capture(double frameStartTime, double frameStep, const InputState& state) {
  frameSteps_.push_back(frameStep);
  for (const InputEvent& change : state.frameEvents()) {
    InputEvent& event = events_.emplace_back(change);
    // Every change of a frame gets the frame's start time, whatever time it carried.
    event.t = frameStartTime;
  }
}

bool InputRecorder::Close() {
  if (closed_) return written_;
  closed_ = true;
  std::string text;
  if (replay_) {
    // The steps are filled in only now, when all frames have been captured.
    replay_->frameSteps = frameSteps_;
    text = WriteInputScript(events_, &*replay_);
  } else {
    text = WriteInputScript(events_);
  }
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  if (file) file << text;
  // Closing here flushes the buffer, so a failure to write the last data shows in the check below.
  if (file) file.close();
  if (!file) {
    Log::Error("Input recording " + path_ + ": could not be written (" + std::strerror(errno) + ")");
    return written_;
  }
  written_ = true;
  Log::Info("Input recording " + path_ + ": " + std::to_string(events_.size()) + " events written");
  return true;
}

}  // namespace shamble
