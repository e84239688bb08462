#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/frame_clock.h"
#include "platform/timer_handle.h"

// One-shot and repeating timers on game time (scaled by the time-scale factor) or real time, fired by Step once
// per frame.
//
// Time counts only across Steps: each Step adds the clock's frame deltas. A frame in which Step is not called
// (the app is paused) therefore moves no timer. A timer's time starts at the clock's present frame: one made
// during frame N (before or after that frame's Step) counts from frame N's time and first fires in a later frame,
// at the first frame whose time has reached its full duration; with 1/60 s frames a 1-second timer made during
// frame N fires in frame N + 60. One made between frames counts from the last frame. So a 0-second timer fires
// at the next frame.
//
// Within a Step, due timers fire in the order in which they fell due inside the frame (game and real ones
// interleaved by how far into the frame each came due, ties by creation order); a repeating timer fires once
// for every interval that elapsed. Timers made by a callback are never fired by the Step that made them.
class Timers {
 public:
  // The clock must outlive the timers; Step reads its present frame.
  explicit Timers(const FrameClock& clock);
  ~Timers();
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  TimerHandle After(double seconds, std::function<void()> callback, TimeBase base = TimeBase::Game,
                    const void* owner = nullptr);
  // First call after one interval. A non-positive interval fires once per Step.
  TimerHandle Every(double interval, std::function<void()> callback, TimeBase base = TimeBase::Game,
                    const void* owner = nullptr);

  // Once per frame, after the clock's BeginFrame.
  void Step();

  // Cancels every timer made with this owner; a null owner cancels nothing.
  void CancelOwnedBy(const void* owner);
  void CancelAll();
  std::size_t PendingCount() const;

 private:
  using Entry = timer_detail::TimerEntry;

  TimerHandle Add(double delay, double interval, bool repeating, std::function<void()> callback, TimeBase base,
                  const void* owner);
  double Now(TimeBase base) const { return base == TimeBase::Game ? gameElapsed_ : realElapsed_; }
  // The time of the clock's present frame on `base`, counted in this object's elapsed seconds.
  double PresentFrameTime(TimeBase base) const;
  void FireDue(std::size_t limit, double previousGame, double previousReal);
  void DropFinished();

  const FrameClock& clock_;
  std::vector<std::shared_ptr<Entry>> entries_;
  double gameElapsed_ = 0.0;
  double realElapsed_ = 0.0;
  std::uint64_t nextSequence_ = 1;
  std::uint64_t stepIndex_ = 0;
  std::int64_t steppedFrame_ = 0;  // the clock frame of the last Step
  bool stepping_ = false;
};
