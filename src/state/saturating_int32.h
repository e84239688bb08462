#pragma once
#include <cstdint>

// Arithmetic on the player's 32-bit counters that stops at the ends of the range instead of wrapping: a rich
// player's next sale must not turn the money negative.
class SaturatingInt32 {
 public:
  static std::int32_t Add(std::int32_t a, std::int32_t b);
  static std::int32_t Multiply(std::int32_t a, std::int32_t b);
};
