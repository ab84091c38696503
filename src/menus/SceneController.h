#pragma once

#include "platform/core/Component.h"
#include "state/SceneControllerState.h"

namespace shamble {

// Sends the player to the language screen once per program run: the first controller survives
// scene loads, and at its first frame in the main menu it loads "Languages". Later loads of the
// main menu make a duplicate, which removes its own object (which holds nothing else).
class SceneController : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace shamble
