#pragma once

#include <memory>
#include <string>
#include <vector>

namespace shamble {

struct SoundPatch;

// A loaded sound: samples in -1..1, interleaved by channel. Clips are made once at start-up and
// live for the program, so sources and backends may hold pointers to them.
//
// A clip made from a patch is synthesized the first time its samples are asked for: until then it
// knows only its length, which is all a headless run reads, so a run that never plays a sound
// never pays for making it.
struct SoundClip {
  std::string name;
  int rate = 44100;
  int channels = 1;
  // Empty while the clip is still to be synthesized: read them through Samples().
  mutable std::vector<float> samples;
  mutable std::shared_ptr<const SoundPatch> pending;
  size_t pendingFrames = 0;

  const std::vector<float>& Samples() const;  // synthesizes a pending clip first
  bool Pending() const { return pending != nullptr; }
  size_t frames() const {
    if (pending) return pendingFrames;
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  double length() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
  bool empty() const { return frames() == 0; }
};

}  // namespace shamble
