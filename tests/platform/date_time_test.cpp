#include "platform/date_time.h"
#include "platform/device_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

// The C library's time zone for one test, given as a POSIX rule (no zone files needed).
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* rule) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", rule, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace

TEST(DateTime, CivilRoundTripAcrossCalendarEdges) {
  const CivilTime cases[] = {{1, 1, 1, 0, 0, 0},       {1970, 1, 1, 0, 0, 0},   {2000, 2, 29, 23, 59, 59},
                             {2026, 12, 23, 9, 5, 7},  {2100, 3, 1, 12, 0, 0},  {9999, 12, 31, 23, 59, 59}};
  for (const CivilTime& c : cases) {
    const auto t = DateTime::FromCivil(c);
    ASSERT_TRUE(t.has_value()) << c.year;
    EXPECT_EQ(t->ToCivil(), c) << c.year << "/" << c.month << "/" << c.day;
  }
  // Ticks are 100 ns counted from the start of year 1: 719162 days of 86400 s, times 10,000,000,
  // give this number.
  EXPECT_EQ(DateTime::FromCivil({1970, 1, 1, 0, 0, 0})->Ticks(), 621355968000000000LL);
}

TEST(DateTime, RejectsImpossibleDates) {
  // 2023 is no leap year, so it has no 29 February, unlike 2000 in the round trip above.
  EXPECT_FALSE(DateTime::FromCivil({2023, 2, 29, 0, 0, 0}));
  EXPECT_FALSE(DateTime::FromCivil({2024, 13, 1, 0, 0, 0}));
  EXPECT_FALSE(DateTime::FromCivil({0, 1, 1, 0, 0, 0}));
  EXPECT_FALSE(DateTime::FromCivil({2024, 1, 1, 24, 0, 0}));
  EXPECT_FALSE(DateTime::ParseDisplayText("2024/01/01 10:00"));
  EXPECT_FALSE(DateTime::ParseDisplayText("2024/01/01 10:00:00x"));
}

TEST(DateTime, DisplayTextAndArithmetic) {
  const auto t = DateTime::ParseDisplayText("2026/12/31 23:59:30");
  ASSERT_TRUE(t);
  // 45 s after 23:59:30 is 15 s past midnight, which carries through day, month and year.
  EXPECT_EQ(t->AddSeconds(45).ToDisplayText(), "2027/01/01 00:00:15");
  EXPECT_DOUBLE_EQ(t->AddSeconds(45).SecondsSince(*t), 45.0);
  EXPECT_DOUBLE_EQ(t->SecondsSince(t->AddSeconds(10)), -10.0);
}

TEST(DeviceClock, ManualClockMovesOnlyWhenTold) {
  DeviceClock clock = DeviceClock::Manual(*DateTime::ParseDisplayText("2026/01/01 00:00:00"));
  EXPECT_EQ(clock.Now().ToDisplayText(), "2026/01/01 00:00:00");
  clock.Advance(3600);
  EXPECT_EQ(clock.Now().ToDisplayText(), "2026/01/01 01:00:00");
  // Two hours back from 01:00 crosses midnight and the start of the year.
  clock.Advance(-7200);
  EXPECT_EQ(clock.Now().ToDisplayText(), "2025/12/31 23:00:00");
}

TEST(DeviceClock, SystemClockHonoursSetAndAdvance) {
  DeviceClock clock = DeviceClock::System();
  const DateTime target = *DateTime::ParseDisplayText("2030/06/01 12:00:00");
  clock.Set(target);
  // The clock goes on running after Set, so a few seconds are allowed for a slow test run.
  EXPECT_NEAR(clock.Now().SecondsSince(target), 0.0, 5.0);
  clock.Advance(86400);
  EXPECT_NEAR(clock.Now().SecondsSince(target), 86400.0, 5.0);
}

// The system clock's seconds since 1970 become the local date-time in 64 bits: 1970 and the seconds before it in a
// zone east or west of Greenwich, 2038 past a 32-bit time_t, 2099 and a summer-time rule decades ahead. Each moment
// is read twice, once as this machine's time_t allows and once as a 32-bit time_t would (the web build's): the
// same local time both ways.
TEST(DeviceClock, LocalTimeFromTheSystemSecondsHoldsFrom1970To2099AnyTimeTWidth) {
  struct Case {
    const char* zone;
    std::int64_t unixSeconds;
    const char* local;
  };
  const Case cases[] = {
      {"JST-9", 0, "1970/01/01 09:00:00"},
      {"JST-9", -32'400, "1970/01/01 00:00:00"},
      {"EST5", 0, "1969/12/31 19:00:00"},
      {"JST-9", 2'147'483'647, "2038/01/19 12:14:07"},
      {"JST-9", 2'147'483'648, "2038/01/19 12:14:08"},
      {"JST-9", 4'102'412'399, "2099/12/31 23:59:59"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 3'786'955'200, "2090/01/01 13:00:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 3'802'593'600, "2090/07/01 14:00:00"},
  };
  constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
  for (const Case& c : cases) {
    const ScopedTimeZone zone(c.zone);
    const std::string what = std::string(c.zone) + " " + std::to_string(c.unixSeconds);
    if (sizeof(std::time_t) >= 8) {
      EXPECT_EQ(DeviceClock::LocalFromUnixSeconds(c.unixSeconds).ToDisplayText(), c.local) << what;
    }
    EXPECT_EQ(DeviceClock::LocalFromUnixSeconds(c.unixSeconds, kInt32Min, kInt32Max).ToDisplayText(), c.local) << what;
  }
}
