#pragma once

#include <string>

#include "platform/core/Component.h"

namespace shamble {

// Marks a pick-up as a pass card; the player carries its colour name away.
class PassCard : public Component {
 public:
  std::string Pass;  // "Red", "Blue", "Green" for the cards doors and the HUD know
};

}  // namespace shamble
