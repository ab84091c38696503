#pragma once

#include "platform/core/Component.h"

namespace shamble {

// Keeps its object on the play plane under the mouse cursor, as the main camera sees it.
class FollowScript : public Component {
 public:
  void Tick() override;
};

}  // namespace shamble
