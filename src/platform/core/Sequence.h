#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/CoroutineShim.h"

namespace shamble {

class SequenceScheduler;

// A timed sequence: a member coroutine of a component that suspends itself for a frame or for
// some seconds of game time. Owned by its component (Component::StartSequence), it ends with it;
// destroying a suspended sequence takes its pending wait off the scheduler.
class Sequence {
 public:
  struct promise_type {
    SequenceScheduler* scheduler = nullptr;
    Sequence get_return_object() { return Sequence(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  using Handle = co::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Runs the body up to its first wait, on this scheduler.
  void Start(SequenceScheduler& scheduler);
  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

// What a sequence waits for; the scheduler holds a pointer to the awaiter while it is
// suspended, and the awaiter's destructor withdraws it.
class SequenceWait {
 public:
  SequenceWait() = default;
  SequenceWait(const SequenceWait&) = delete;
  SequenceWait& operator=(const SequenceWait&) = delete;
  ~SequenceWait();

  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle);
  void await_resume() noexcept {}

 protected:
  explicit SequenceWait(double seconds) : seconds_(seconds) {}

 private:
  friend class SequenceScheduler;
  double seconds_ = -1.0;  // below zero: the next frame
  SequenceScheduler* scheduler_ = nullptr;
};

// co_await NextFrame(): resume in the next frame's sequence phase.
struct NextFrame : SequenceWait {};

// co_await Seconds(s): resume in the first frame whose game time is at least s past now
// (never in the frame that started the wait).
struct Seconds : SequenceWait {
  explicit Seconds(double seconds) : SequenceWait(seconds < 0.0 ? 0.0 : seconds) {}
};

class SequenceScheduler {
 public:
  SequenceScheduler() = default;
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Called at the start of every frame, before any component runs: waits begun from now on
  // count from this frame and this game time.
  void BeginFrame(int64_t frame, double now);
  // Resumes every sequence whose wait is over.
  void Resume();
  size_t PendingCount() const;
  // Takes every wait of this sequence off the schedule, so it can be destroyed later in safety.
  void Withdraw(Sequence::Handle handle);

 private:
  friend class SequenceWait;
  struct Entry {
    SequenceWait* wait;
    Sequence::Handle handle;
    int64_t frame;  // frame in which the wait began
    double wakeTime;
  };
  void Add(SequenceWait* wait, Sequence::Handle handle);
  void Withdraw(SequenceWait* wait);

  std::vector<Entry> entries_;
  int64_t frame_ = 0;
  double now_ = 0.0;
};

}  // namespace shamble
