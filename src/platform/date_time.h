#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A local date and time, counted in 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic Gregorian
// calendar. The kind says whether the value is local time, universal time or unspecified; the game deals in local
// time only, but the kind travels with the stored 64-bit encoding.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const CivilTime&) const = default;
};

class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Local) : ticks_(ticks), kind_(kind) {}

  // Nothing when the fields do not name a real moment (month 13, 31 February, year 0, ...).
  static std::optional<DateTime> FromCivil(const CivilTime& civil, DateTimeKind kind = DateTimeKind::Local);
  CivilTime ToCivil() const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  DateTime AddSeconds(double seconds) const;
  // Whole and fractional seconds from `earlier` to this moment (negative when this one is earlier).
  double SecondsSince(const DateTime& earlier) const;
  DateTime TruncatedToSeconds() const { return DateTime(ticks_ - ticks_ % TicksPerSecond, kind_); }

  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr bool operator<(const DateTime& o) const { return ticks_ < o.ticks_; }
  constexpr bool operator<=(const DateTime& o) const { return ticks_ <= o.ticks_; }
  constexpr bool operator>(const DateTime& o) const { return ticks_ > o.ticks_; }
  constexpr bool operator>=(const DateTime& o) const { return ticks_ >= o.ticks_; }

  // "YYYY/MM/DD hh:mm:ss", for logs and the headless driver.
  std::string ToDisplayText() const;
  // The same into `out`, whose room is reused: what a save made every second writes with.
  void WriteDisplayText(std::string& out) const;
  static std::optional<DateTime> ParseDisplayText(const std::string& text);

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Local;
};
