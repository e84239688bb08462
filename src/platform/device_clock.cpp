/*
 * Gives local time either from a hand-set value or from the system clock plus an offset in
 * seconds.
 */
#include "platform/device_clock.h"

#include <chrono>
#include <ctime>

namespace {
DateTime SystemLocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // std::tm counts years from 1900 and months from 0, and can report second 60 for a leap second,
  // which is held at 59.
  CivilTime c{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              local.tm_sec > 59 ? 59 : local.tm_sec};
  const auto subSecond = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
  const DateTime whole = DateTime::FromCivil(c).value_or(DateTime());
  // A microsecond is 10 ticks, so half a second adds 5,000,000.
  return DateTime(whole.Ticks() + subSecond * 10, DateTimeKind::Local);
}
}  // namespace

DeviceClock DeviceClock::System() { return DeviceClock(false, DateTime()); }
DeviceClock DeviceClock::Manual(DateTime start) { return DeviceClock(true, start); }

DateTime DeviceClock::Now() const {
  if (manual_) return manualNow_;
  return SystemLocalNow().AddSeconds(offsetSeconds_);
}

void DeviceClock::Set(DateTime now) {
  if (manual_) {
    manualNow_ = now;
  } else {
    // Only the difference is kept, so the clock runs on from `now`: set an hour ahead, it stays
    // 3600 seconds ahead.
    offsetSeconds_ = now.SecondsSince(SystemLocalNow());
  }
}

void DeviceClock::Advance(double seconds) {
  if (manual_) {
    manualNow_ = manualNow_.AddSeconds(seconds);
  } else {
    offsetSeconds_ += seconds;
  }
}
