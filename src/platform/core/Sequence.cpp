/*
 * Runs coroutines that pause for a frame or some game time. Start hands the promise its scheduler
 * and runs the body; each co_await then files an entry through await_suspend, and Resume continues
 * the entries that are due. BeginFrame must run before new waits are filed, because Add stamps
 * them with its frame and time. An entry and its wait point at each other, so whichever goes first
 * clears the other's pointer.
 */
#include "platform/core/Sequence.h"

#include <algorithm>

namespace shamble {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

void Sequence::Start(SequenceScheduler& scheduler) {
  if (!handle_ || handle_.done()) return;
  handle_.promise().scheduler = &scheduler;
  handle_.resume();
}

SequenceWait::~SequenceWait() {
  if (scheduler_) scheduler_->Withdraw(this);
}

void SequenceWait::await_suspend(Sequence::Handle handle) {
  SequenceScheduler* scheduler = handle.promise().scheduler;
  scheduler_ = scheduler;
  scheduler->Add(this, handle);
}

void SequenceScheduler::Add(SequenceWait* wait, Sequence::Handle handle) {
  // Seconds(0.5) begun at now_ 2.0 wakes at 2.5; a negative value means the next frame, so only
  // the frame check holds it back.
  double wake = wait->seconds_ < 0.0 ? now_ : now_ + wait->seconds_;
  entries_.push_back({wait, handle, frame_, wake});
}

void SequenceScheduler::Withdraw(SequenceWait* wait) {
  for (Entry& entry : entries_) {
    // Blanked, not erased: Resume may be walking entries_ by index when this is called.
    if (entry.wait == wait) entry.wait = nullptr;
  }
}

void SequenceScheduler::Withdraw(Sequence::Handle handle) {
  for (Entry& entry : entries_) {
    if (entry.wait && entry.handle == handle) {
      entry.wait->scheduler_ = nullptr;
      entry.wait = nullptr;
    }
  }
}

void SequenceScheduler::BeginFrame(int64_t frame, double now) {
  frame_ = frame;
  now_ = now;
}

void SequenceScheduler::Resume() {
  // Waits added while resuming belong to this frame and are left for a later one; a sequence
  // stopped by another one's step is withdrawn and skipped.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (!entry.wait || entry.frame >= frame_ || now_ + 1e-9 < entry.wakeTime) continue;
    // Copied out because the resumed body may add a wait, and a push_back can reallocate entries_
    // and invalidate `entry`.
    SequenceWait* wait = entry.wait;
    Sequence::Handle handle = entry.handle;
    entry.wait = nullptr;
    wait->scheduler_ = nullptr;
    handle.resume();
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.wait; }),
                 entries_.end());
}

size_t SequenceScheduler::PendingCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.wait != nullptr; }));
}

}  // namespace shamble
