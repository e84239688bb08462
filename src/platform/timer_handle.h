#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/time_base.h"

namespace timer_detail {

struct TimerEntry {
  std::function<void()> callback;
  double due = 0.0;       // on the timer's own time base, in the Timers' elapsed seconds
  double interval = 0.0;  // 0 for one-shot timers
  TimeBase base = TimeBase::Game;
  const void* owner = nullptr;
  std::uint64_t sequence = 0;
  std::uint64_t firedInStep = 0;
  std::int64_t madeInFrame = 0;  // the clock frame it was made in: it never fires in that frame
  bool repeating = false;
  bool pending = true;
  bool running = false;  // its callback is on the stack right now

  void Cancel() {
    if (!pending) return;
    pending = false;
    if (!running) callback = nullptr;  // release captures now, unless they are in use
  }
};

}  // namespace timer_detail

// Refers to one timer of a Timers. Copyable; harmless once the timer has fired, was cancelled or its Timers is
// gone.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::weak_ptr<timer_detail::TimerEntry> entry) : entry_(std::move(entry)) {}

  void Cancel() {
    if (auto entry = entry_.lock()) entry->Cancel();
  }
  // True until a one-shot timer fires, and until a repeating one is cancelled.
  bool Pending() const {
    auto entry = entry_.lock();
    return entry && entry->pending;
  }

 private:
  std::weak_ptr<timer_detail::TimerEntry> entry_;
};
