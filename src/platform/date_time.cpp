/*
 * Converts between tick counts, calendar fields and display text. Both directions pass through a
 * day number counted from 0001-01-01, and the two civil-date helpers are inverses of each other.
 * Parsed text goes through FromCivil, so it meets the same range checks as any other fields.
 */
#include "platform/date_time.h"

#include <cmath>
#include <cstdio>

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian), after H. Hinnant's days_from_civil.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
  // era 4, yoe 369, doy 306 and doe 135080; the days since 1970 come to 0 and the result is
  // 719162.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(std::int64_t daysSince0001, std::int64_t& y, unsigned& m, unsigned& d) {
  const std::int64_t z = daysSince0001 - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Taking out the leap days already passed makes each year 365 days long, so the division gives
  // the year within the era.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month 0 is March here, so 10 and 11 are January and February of the next civil year.
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c, DateTimeKind kind) {
  // The month is tested before DaysInMonth uses it as an array index, so keep this order.
  if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysInMonth(c.year, c.month) ||
      c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59) {
    return std::nullopt;
  }
  const std::int64_t days = DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
  const std::int64_t seconds = days * 86'400 + c.hour * 3600 + c.minute * 60 + c.second;
  return DateTime(seconds * TicksPerSecond, kind);
}

CivilTime DateTime::ToCivil() const {
  const std::int64_t days = ticks_ / TicksPerDay;
  const std::int64_t secondsOfDay = (ticks_ % TicksPerDay) / TicksPerSecond;
  std::int64_t y = 0;
  unsigned m = 0;
  unsigned d = 0;
  CivilFromDays(days, y, m, d);
  CivilTime c;
  c.year = static_cast<int>(y);
  c.month = static_cast<int>(m);
  c.day = static_cast<int>(d);
  c.hour = static_cast<int>(secondsOfDay / 3600);
  c.minute = static_cast<int>(secondsOfDay / 60 % 60);
  c.second = static_cast<int>(secondsOfDay % 60);
  return c;
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double delta = std::round(seconds * static_cast<double>(TicksPerSecond));
  const double result = static_cast<double>(ticks_) + delta;
  // Results outside the calendar are clamped while still doubles, before the conversion to an
  // integer could overflow.
  if (result < 0) return DateTime(0, kind_);
  if (result > static_cast<double>(MaxTicks)) return DateTime(MaxTicks, kind_);
  // The sum uses the integer ticks, as a double cannot hold every count this large.
  return DateTime(ticks_ + static_cast<std::int64_t>(delta), kind_);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(TicksPerSecond);
}

std::string DateTime::ToDisplayText() const {
  std::string text;
  WriteDisplayText(text);
  return text;
}

void DateTime::WriteDisplayText(std::string& out) const {
  const CivilTime c = ToCivil();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                c.second);
  out.assign(buffer);
}

std::optional<DateTime> DateTime::ParseDisplayText(const std::string& text) {
  CivilTime c;
  char tail = 0;
  // The final %c catches trailing text: "2020/01/02 03:04:05x" gives 7 matches and is refused, as
  // is a trailing space.
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &c.year, &c.month, &c.day, &c.hour, &c.minute, &c.second,
                  &tail) != 6) {
    return std::nullopt;
  }
  return FromCivil(c);
}
