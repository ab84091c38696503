// An input script or a recording (a script with "replay"): parsed, written back and read again
// (a written script must always read), then played for ten seconds of frames.
// Fuzz seeds: fuzz/seeds/input_script/*.json

#include <cstdio>

#include "FuzzSupport.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputState.h"
#include "platform/input/ScriptedInput.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  InputScriptParse parsed = ParseInputScript(fuzz::Bytes(data, size));
  Log::Write(LogLevel::Error, parsed.error);
  if (!parsed.error.empty()) return 0;

  const std::string written = WriteInputScript(parsed.events, parsed.replay ? &*parsed.replay : nullptr);
  const InputScriptParse again = ParseInputScript(written);
  if (!again.error.empty() || again.events.size() != parsed.events.size() ||
      again.replay.has_value() != parsed.replay.has_value()) {
    std::fprintf(stderr, "a written script does not read back: %s\n%s\n", again.error.c_str(),
                 written.c_str());
    std::abort();
  }

  ScriptedInput script(std::move(parsed.events), "fuzz.json");
  script.OnSet([](const std::string&, const nlohmann::json&, std::string& why) {
    why = "not here";
    return false;
  });
  InputState state;
  for (int64_t frame = 0; frame < 600 && !script.Finished(); ++frame) {
    state.Poll(&script, frame, static_cast<double>(frame) / 60.0);
  }
  return 0;
}
