#pragma once

#include "platform/core/Component.h"

namespace shamble {

// Keeps a UI frame square and centred in its parent's frame, its side a fraction of the parent's
// shorter side: round icons stay round in a button that is wide on a desktop and tall on a phone.
class FitSquare : public Component {
 public:
  float fraction = 1.0f;

  void OnCreate() override;
  void LateTick() override;

 private:
  void Fit() const;
};

}  // namespace shamble
