/*
 * Checks calendar conversion, the display text and the device clock. Civil fields and text become
 * a DateTime only if they name a real moment, otherwise the result is empty. A manual clock stands
 * still between calls, while a system clock keeps running from the time it was set to.
 */
#include "platform/date_time.h"
#include "platform/device_clock.h"

#include <gtest/gtest.h>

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
