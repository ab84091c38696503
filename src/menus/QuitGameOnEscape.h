#pragma once

#include "platform/core/Component.h"

namespace shamble {

// Ends the program when Escape goes down. A browser page cannot be closed by the game, so on the
// web Escape does nothing here.
class QuitGameOnEscape : public Component {
 public:
  void Tick() override;
  void QuitGame();
};

}  // namespace shamble
