#include "platform/random.h"

#include <algorithm>

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

void Random::SetState(const std::array<std::uint64_t, 4>& state) {
  // The all-zero state is the one state the generator never leaves.
  if (state == std::array<std::uint64_t, 4>{}) {
    Seed(0);
    return;
  }
  state_ = state;
}

std::uint64_t Random::NextU64() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The span of two ints fits in 32 bits unsigned. Multiply-and-shift with rejection of the few low products
  // that would favour some results (Lemire's method), on the generator's high 32 bits.
  const std::uint32_t span =
      static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
  std::uint64_t product = (NextU64() >> 32) * span;
  std::uint32_t low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = (NextU64() >> 32) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  const std::int64_t offset = static_cast<std::int64_t>(product >> 32);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + offset);
}

float Random::Value() {
  // 24 bits spread over 0 .. 2^24 - 1, divided by the largest: both 0 and 1 are reachable.
  constexpr float kLargest = 16777215.0f;
  return static_cast<float>(NextU64() >> 40) / kLargest;
}

float Random::Range(float min, float max) {
  const float result = min + (max - min) * Value();
  // Rounding may step just outside the bounds; keep the range closed.
  return std::clamp(result, std::min(min, max), std::max(min, max));
}
