#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/InputScript.h"
#include "platform/input/InputSource.h"

namespace shamble {

// Plays an input script: every event takes effect in the first frame whose start time is at or
// after its time (within 1e-9 s), the events of one frame in file order.
class ScriptedInput : public InputSource {
 public:
  // False, with `why` filled in, when the value cannot be set; the event is then reported as an
  // error naming the script and the event.
  using SetHandler =
      std::function<bool(const std::string& name, const nlohmann::json& value, std::string& why)>;

  // Null, after one error line naming the file and the place, when the file cannot be read or any
  // part of it is wrong: a script is used whole or not at all.
  static std::unique_ptr<ScriptedInput> Load(const std::string& path);
  // The same from text already read; `fileName` is only for the messages.
  static std::unique_ptr<ScriptedInput> FromText(std::string_view text, const std::string& fileName);

  ScriptedInput(std::vector<InputEvent> events, std::string fileName);

  // Receives "set" events at the start of their frame, in order with the other events.
  void OnSet(SetHandler handler) { onSet_ = std::move(handler); }
  void BeginFrame(int64_t frameIndex, double frameStartTime, InputState& state) override;
  // True once every event has been applied.
  bool Finished() const { return next_ == order_.size(); }
  // How many "set" events could not be applied so far.
  int FailedSets() const { return failedSets_; }
  const std::vector<InputEvent>& events() const { return events_; }
  // What a recording of a live game carries for its replay, if this script is one.
  const std::optional<ReplayInfo>& replay() const { return replay_; }

 private:
  void Apply(size_t index, InputState& state);
  void ApplyTouch(size_t index, InputState& state) const;
  void ApplySet(size_t index, InputState& state);
  void Warn(size_t index, const std::string& problem) const;

  std::vector<InputEvent> events_;  // in file order
  std::vector<size_t> order_;       // indices by time, file order among equal times
  size_t next_ = 0;                 // into order_
  std::string fileName_;
  SetHandler onSet_;
  int failedSets_ = 0;
  std::optional<ReplayInfo> replay_;
};

}  // namespace shamble
