#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/render/TextMesh.h"
#include "state/FinishState.h"

namespace shamble {

class Collider;

// The level exit. At creation it works out the kills the level needs (the placed enemies and
// everything the spawners will still make), shows how many remain, and once they are dead a
// touch by the player stores the money, unlocks the next level, drops the pass cards and goes
// back to the main menu.
class Finish : public Component {
 public:
  bool KillAll = true;  // false: `Kills` keeps the scene's value
  int32_t Kills = 0;
  Ref<TextMesh> text;

  void OnCreate() override;
  void Tick() override;
  void OnOverlapBegin(Collider& other) override;
};

}  // namespace shamble
