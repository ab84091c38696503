/*
 * Implements what a component needs its owner and world for: switching it on and off, testing
 * whether it is active, and running sequences, which it stores itself but starts on the world's
 * sequences().
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace shamble {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_->world().UpdateRunning(this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !removed_ && owner_->activeInTree() && !owner_->IsDestroying();
}

void Component::StartSequence(Sequence sequence) {
  // Creation routines start sequences before OnEnable, so the object's state decides.
  if (!owner_->activeInTree() || owner_->IsDestroying() || removed_) {
    Log::Warning("A sequence of \"" + owner_->name() + "\" was not started: the object is inactive");
    return;
  }
  // Finished sequences are cleared out only here, when another one starts.
  sequences_.remove_if([](const Sequence& s) { return s.Done(); });
  sequences_.push_back(std::move(sequence));
  // Started only once it is in the list, whose elements keep their address as others come and go.
  sequences_.back().Start(owner_->world().sequences());
}

void Component::StopAllSequences() {
  World& world = owner_->world();
  for (Sequence& sequence : sequences_) {
    world.sequences().Withdraw(sequence.handle());
    world.Retire(std::move(sequence));
  }
  sequences_.clear();
}

}  // namespace shamble
