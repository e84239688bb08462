#pragma once
#include <cstdint>
#include <ctime>
#include <limits>

#include "platform/date_time.h"

// The device's local date and time. Front ends follow the system clock; tests and the headless driver set the
// clock and move it by hand. Nothing in the game reads the system clock except through this.
class DeviceClock {
 public:
  // A clock that follows the system's local time.
  static DeviceClock System();
  // A clock that stands at `start` and moves only through Advance() and Set().
  static DeviceClock Manual(DateTime start);

  DateTime Now() const;
  // The local date-time at `seconds` after 1970-01-01 00:00 UTC (before it when negative), in the C library's time
  // zone, to the whole second. The zone is asked within [lookupMin, lookupMax], what its time_t holds (a 32-bit
  // one ends in 2038): a moment outside is asked about whole 28-year cycles nearer, where weekdays and leap years
  // fall the same; the moment itself is counted in 64 bits all the way.
  static DateTime LocalFromUnixSeconds(std::int64_t seconds,
                                       std::int64_t lookupMin = std::numeric_limits<std::time_t>::min(),
                                       std::int64_t lookupMax = std::numeric_limits<std::time_t>::max());
  void Set(DateTime now);
  // Moves the clock by `seconds` (negative moves it back). On a system clock this shifts an offset.
  void Advance(double seconds);
  bool IsManual() const { return manual_; }

 private:
  DeviceClock(bool manual, DateTime now) : manual_(manual), manualNow_(now) {}
  bool manual_;
  DateTime manualNow_;
  double offsetSeconds_ = 0.0;
};
