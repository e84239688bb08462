#include "platform/device_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>

namespace {

// Whole days from 0001-01-01 to 1970-01-01, where the system clock counts from.
constexpr std::int64_t kUnixEpochSeconds = 719'162LL * 86'400;
// 28 years repeat the weekdays and the leap years (from 1901 to 2099 exactly), so a zone's local offset at a moment
// is the same as 28 years before or after as far as its rules go.
constexpr std::int64_t kCalendarCycleSeconds = 10'227LL * 86'400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

DateTime SystemLocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  const std::int64_t seconds = FloorDiv(micros, 1'000'000);
  const DateTime whole = DeviceClock::LocalFromUnixSeconds(seconds);
  return DateTime(whole.Ticks() + (micros - seconds * 1'000'000) * 10, DateTimeKind::Local);
}

}  // namespace

DateTime DeviceClock::LocalFromUnixSeconds(std::int64_t seconds, std::int64_t lookupMin, std::int64_t lookupMax) {
  // The moment the C library is asked about: within what its time_t holds (a 32-bit one ends in 2038).
  std::int64_t lookup = seconds;
  while (lookup > lookupMax) lookup -= kCalendarCycleSeconds;
  while (lookup < lookupMin) lookup += kCalendarCycleSeconds;
  std::int64_t offset = 0;
  const auto asked = static_cast<std::time_t>(lookup);
  std::tm local{};
  if (localtime_r(&asked, &local) != nullptr) {
    const CivilTime civil{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec > 59 ? 59 : local.tm_sec};
    if (const std::optional<DateTime> shown = DateTime::FromCivil(civil)) {
      offset = shown->Ticks() / DateTime::TicksPerSecond - kUnixEpochSeconds - lookup;
    }
  }
  const std::int64_t localSeconds =
      std::clamp<std::int64_t>(kUnixEpochSeconds + seconds + offset, 0, DateTime::MaxTicks / DateTime::TicksPerSecond);
  return DateTime(localSeconds * DateTime::TicksPerSecond, DateTimeKind::Local);
}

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
