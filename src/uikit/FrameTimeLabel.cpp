#include "uikit/FrameTimeLabel.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Time.h"

namespace shamble {

void FrameTimeLabel::Tick() {
  const float dt = Time::FrameSeconds();
  if (!(dt > 0.0f)) return;
  // An exponential average with a time constant of half a second, started at the first frame.
  const float weight = averageSeconds > 0.0f ? std::min(1.0f, dt / 0.5f) : 1.0f;
  averageSeconds += (dt - averageSeconds) * weight;
  Label* text = label.Get();
  if (!text) return;
  char line[64];
  std::snprintf(line, sizeof line, "%.1f ms  %.0f fps", static_cast<double>(averageSeconds * 1000.0f),
                static_cast<double>(1.0f / averageSeconds));
  text->text = line;
}

}  // namespace shamble
