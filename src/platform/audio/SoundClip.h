#pragma once

#include <string>
#include <vector>

namespace shamble {

// A loaded sound: samples in -1..1, interleaved by channel. Clips are made once at start-up and
// never change, so sources and backends may hold pointers to them for the program's life.
struct SoundClip {
  std::string name;
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double length() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
  bool empty() const { return samples.empty(); }
};

}  // namespace shamble
