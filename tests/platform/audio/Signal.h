#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace shamble::test {

// Measures of a clip's samples, the same ones sox's "stat" reports.
struct Signal {
  double peak = 0.0;
  double rms = 0.0;
  double mean = 0.0;
  int clipped = 0;  // samples at or beyond full scale

  explicit Signal(const std::vector<float>& samples) {
    double squares = 0.0, sum = 0.0;
    for (float s : samples) {
      peak = std::max(peak, static_cast<double>(std::abs(s)));
      squares += static_cast<double>(s) * s;
      sum += s;
      if (std::abs(s) >= 0.999f) ++clipped;
    }
    if (!samples.empty()) {
      rms = std::sqrt(squares / static_cast<double>(samples.size()));
      mean = sum / static_cast<double>(samples.size());
    }
  }
};

// How often the signal crosses zero upwards in [from, to): a pure tone's frequency times the time.
inline int RisingCrossings(const std::vector<float>& samples, size_t from, size_t to) {
  int count = 0;
  for (size_t i = std::max<size_t>(from, 1); i < to && i < samples.size(); ++i) {
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++count;
  }
  return count;
}

// The loudest step between neighbouring samples: what a seam would have to stay under.
inline double LargestStep(const std::vector<float>& samples) {
  double step = 0.0;
  for (size_t i = 1; i < samples.size(); ++i)
    step = std::max(step, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
  return step;
}

}  // namespace shamble::test
