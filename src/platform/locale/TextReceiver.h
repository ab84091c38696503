#pragma once

#include <string>

namespace shamble {

// A component that shows text (a UI label, a world text mesh) implements this to take the texts
// of a LocalizedLabel on its own game object, so neither module has to know the other.
class TextReceiver {
 public:
  virtual ~TextReceiver() = default;
  virtual void ReceiveText(const std::string& text) = 0;
};

}  // namespace shamble
