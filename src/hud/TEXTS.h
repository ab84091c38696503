#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/TextMesh.h"

namespace shamble {

// A hint text in the level that is read only near the player: full size close by, shrinking
// to nothing towards vis_dist, hidden beyond.
class TEXTS : public Component {
 public:
  // The character size close by, where the text is read.
  static constexpr float kFullCharacterSize = 0.1f;

  void OnCreate() override;
  void Tick() override;

 private:
  float vis_dist = 1.8f;
  Ref<TextMesh> text;
};

}  // namespace shamble
