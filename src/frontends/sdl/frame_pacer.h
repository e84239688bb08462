#pragma once
#include <chrono>

// Paces the window's frames to the display's refresh. Where presenting waits for the display (vsync that works),
// that wait is the pacing and the pacer adds nothing; where it returns at once (no vsync, a software or off-screen
// renderer) the loop would otherwise spin through frames nobody sees, a whole core for nothing, so the pacer sleeps
// until the next frame is due. A frame that ran late starts the count afresh instead of hurrying to catch up.
//
//   FramePacer pacer(FramePacer::PeriodFor(refreshHz));
//   const auto began = FramePacer::Clock::now();  SDL_RenderPresent(renderer);
//   pacer.SleepAfterPresent(began, FramePacer::Clock::now());
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // One frame of a display refreshing this many times a second; 60 Hz when the rate is unknown (0) or absurd.
  static Clock::duration PeriodFor(int refreshHz);

  explicit FramePacer(Clock::duration period) : period_(period) {}

  Clock::duration Period() const { return period_; }
  void SetPeriod(Clock::duration period) { period_ = period; }
  // When to wake after a present that began and ended at these times; `ended` itself means at once. Moves the
  // pacer on to the next frame.
  Clock::time_point WakeAfterPresent(Clock::time_point began, Clock::time_point ended);
  // Sleeps until WakeAfterPresent says.
  void SleepAfterPresent(Clock::time_point began, Clock::time_point ended);
  // Forgets the last frame's time (after the window was minimised, say): the next present sets it anew.
  void Restart() { wake_ = {}; }

 private:
  Clock::duration period_;
  Clock::time_point wake_{};  // when the loop last woke (or was due to) for a frame; epoch: not known
};
