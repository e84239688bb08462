/*
 * Converts date-times to and from their two stored forms. DateTime itself handles the display
 * form, while the binary form is packed and unpacked here. Both readers fall back to the caller's
 * current time through Unreadable, which logs the rejected text.
 */
#include "state/saved_date_time.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/log.h"

namespace {

constexpr int KindShift = 62;
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;

std::optional<DateTime> DecodeBinary(const std::string& text) {
  std::int64_t encoded = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, encoded);
  // Trailing characters make the whole text unreadable, so "12x" is not taken as 12; empty text
  // already fails through the error code.
  if (error != std::errc() || stop != end) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(encoded);
  const auto kind = static_cast<unsigned>(bits >> KindShift);
  const auto ticks = static_cast<std::int64_t>(bits & TicksMask);
  // Kind 3 and ticks beyond MaxTicks are refused before a DateTime is built from them.
  if (kind > static_cast<unsigned>(DateTimeKind::Local) || ticks > DateTime::MaxTicks) return std::nullopt;
  return DateTime(ticks, static_cast<DateTimeKind>(kind));
}

DateTime Unreadable(const char* form, const std::string& text, const DateTime& now) {
  Log::Warning(std::string("stored ") + form + " \"" + text + "\" cannot be read; using the current time " +
               now.ToDisplayText());
  return now;
}

}  // namespace

std::string SavedDateTime::ToText(const DateTime& time) { return time.ToDisplayText(); }

void SavedDateTime::WriteText(const DateTime& time, std::string& out) { time.WriteDisplayText(out); }

DateTime SavedDateTime::FromText(const std::string& text, const DateTime& now) {
  if (const std::optional<DateTime> parsed = DateTime::ParseDisplayText(text)) return *parsed;
  return Unreadable("date-time", text, now);
}

std::string SavedDateTime::ToBinaryText(const DateTime& time) {
  // A Local time of 5 ticks gives 2 * 2^62 + 5, which is written as -9223372036854775803.
  const std::uint64_t bits = (static_cast<std::uint64_t>(time.Ticks()) & TicksMask) |
                             (static_cast<std::uint64_t>(time.Kind()) << KindShift);
  return std::to_string(static_cast<std::int64_t>(bits));
}

DateTime SavedDateTime::FromBinaryText(const std::string& text, const DateTime& now) {
  if (const std::optional<DateTime> decoded = DecodeBinary(text)) return *decoded;
  return Unreadable("encoded date-time", text, now);
}
