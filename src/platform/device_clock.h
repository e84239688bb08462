#pragma once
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
