#include "frontends/sdl/frame_pacer.h"

#include <thread>

FramePacer::Clock::duration FramePacer::PeriodFor(int refreshHz) {
  const int hz = refreshHz >= 20 && refreshHz <= 1000 ? refreshHz : 60;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

FramePacer::Clock::time_point FramePacer::WakeAfterPresent(Clock::time_point began, Clock::time_point ended) {
  // A present that blocked for a good part of a frame waited for the display: that paces the loop already, and a
  // sleep on top could miss the next refresh and halve the rate.
  if (ended - began >= period_ / 4) {
    wake_ = ended;
    return ended;
  }
  Clock::time_point next = (wake_ == Clock::time_point{} ? ended : wake_) + period_;
  // Late (a stall, a slow frame): go on at once and count from here rather than rush frames out to catch up.
  if (next <= ended) next = ended;
  wake_ = next;
  return next;
}

void FramePacer::SleepAfterPresent(Clock::time_point began, Clock::time_point ended) {
  const Clock::time_point wake = WakeAfterPresent(began, ended);
  if (wake > ended) std::this_thread::sleep_until(wake);
}
