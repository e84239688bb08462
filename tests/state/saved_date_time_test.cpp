#include "state/saved_date_time.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

// Dereferences the parse result unchecked, so pass only text that is known to parse.
DateTime At(const char* text) { return *DateTime::ParseDisplayText(text); }

}  // namespace

TEST(SavedDateTime, TextIsTheFixedPatternToWholeSeconds) {
  const DateTime t = At("2026/03/04 05:06:07").AddSeconds(0.75);
  EXPECT_EQ(SavedDateTime::ToText(t), "2026/03/04 05:06:07");
  const DateTime now = At("2000/01/01 00:00:00");
  for (const char* text : {"0001/01/01 00:00:00", "1970/01/01 00:00:00", "2024/02/29 23:59:59", "2038/01/19 03:14:08",
                           "2099/12/31 23:59:59", "9999/12/31 23:59:59"}) {
    EXPECT_EQ(SavedDateTime::ToText(SavedDateTime::FromText(text, now)), text);
  }
}

TEST(SavedDateTime, UnreadableTextIsNowAndLogged) {
  const DateTime now = At("2030/06/01 12:00:00");
  // February 30 has the right shape but is no date, and the last text lacks its seconds.
  for (const char* text : {"", "初回起動", "2024/02/30 00:00:00", "3/4/2026 5:06:07 PM", "2026/03/04 05:06"}) {
    RecordingLogSink log;
    const ScopedLogSink scoped(log);
    EXPECT_EQ(SavedDateTime::FromText(text, now), now) << text;
    EXPECT_TRUE(log.Contains("cannot be read")) << text;
  }
}

TEST(SavedDateTime, BinaryTextCarriesTicksAndKind) {
  // Local time sets the top bit, so its text is negative.
  const DateTime local(638'000'000'000'000'123, DateTimeKind::Local);
  EXPECT_EQ(SavedDateTime::ToBinaryText(local),
            std::to_string(static_cast<std::int64_t>((2ULL << 62) | 638'000'000'000'000'123ULL)));
  // The kind sits in the top two bits above the ticks: Utc adds 1 << 62, Local 2 << 62,
  // Unspecified nothing.
  EXPECT_EQ(SavedDateTime::ToBinaryText(DateTime(5, DateTimeKind::Utc)), std::to_string((1LL << 62) + 5));
  EXPECT_EQ(SavedDateTime::ToBinaryText(DateTime(5, DateTimeKind::Unspecified)), "5");

  const DateTime now = At("2030/06/01 12:00:00");
  for (const DateTime& t : {local, DateTime(0, DateTimeKind::Utc), DateTime(DateTime::MaxTicks, DateTimeKind::Local),
                            DateTime(12345, DateTimeKind::Unspecified)}) {
    const DateTime back = SavedDateTime::FromBinaryText(SavedDateTime::ToBinaryText(t), now);
    EXPECT_EQ(back.Ticks(), t.Ticks());
    // Kind is compared apart from the ticks, so losing it on the way cannot go unnoticed.
    EXPECT_EQ(back.Kind(), t.Kind());
  }
}

TEST(SavedDateTime, UnreadableBinaryTextIsNow) {
  const DateTime now(700'000'000'000'000'000, DateTimeKind::Local);
  // Both top bits set is a pattern that none of the three kinds produces; it is refused although
  // the 5 ticks are in range.
  const std::string kindThree = std::to_string(static_cast<std::int64_t>((3ULL << 62) | 5ULL));
  // The twenty nines overflow 64 bits, while MaxTicks + 1 fits the integer but exceeds the date
  // range.
  for (const std::string& text : {std::string(""), std::string("12x"), std::string(" 12"), std::string("1.5"),
                                  std::string("99999999999999999999"), kindThree,
                                  std::to_string(DateTime::MaxTicks + 1)}) {
    RecordingLogSink log;
    const ScopedLogSink scoped(log);
    const DateTime back = SavedDateTime::FromBinaryText(text, now);
    EXPECT_EQ(back.Ticks(), now.Ticks()) << text;
    EXPECT_TRUE(log.Contains("cannot be read")) << text;
  }
}
