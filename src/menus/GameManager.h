#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "state/GameManagerState.h"

namespace shamble {

// The difficulty of the program run: enemies' health at creation and the damage of their touch.
class GameManager : public Component {
 public:
  void SetDifficulty(int32_t difficulty);
  void OnLanguageChanged();
};

}  // namespace shamble
