#include "state/saturating_int32.h"

#include <algorithm>
#include <limits>

namespace {

std::int32_t Clamp(std::int64_t wide) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(wide, lowest, highest));
}

}  // namespace

std::int32_t SaturatingInt32::Add(std::int32_t a, std::int32_t b) {
  return Clamp(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}

// Two 32-bit factors always fit in 64 bits, so the wide product is exact before it is clamped.
std::int32_t SaturatingInt32::Multiply(std::int32_t a, std::int32_t b) {
  return Clamp(static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b));
}
