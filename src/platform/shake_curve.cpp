/*
 * Precomputes the jolts of a shake as offset vectors, then finds the offset at a given progress by
 * interpolating between neighbours. Randomness is used up in the constructor, so OffsetAt repeats
 * exactly.
 */
#include "platform/shake_curve.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
}

ShakeCurve::ShakeCurve(float strength, int vibrato, float randomness, bool fadeOut, const RandomRange& random) {
  const int count = std::max(1, vibrato);
  jolts_.reserve(static_cast<std::size_t>(count));
  float angle = random ? random(0.0f, 360.0f) : 0.0f;
  for (int i = 0; i < count; ++i) {
    if (i > 0) angle += 180.0f + (random ? random(-randomness, randomness) : 0.0f);
    // With strength 10 and 5 jolts, fading gives lengths 10, 8, 6, 4 and 2.
    const float length =
        fadeOut ? strength * static_cast<float>(count - i) / static_cast<float>(count) : strength;
    const float radians = angle * kDegreesToRadians;
    jolts_.push_back({std::cos(radians) * length, std::sin(radians) * length});
  }
}

Vec2 ShakeCurve::OffsetAt(float progress) const {
  // The negated comparison also sends a NaN progress to rest.
  if (jolts_.empty() || !(progress > 0.0f) || progress >= 1.0f) return {};
  // Key points: rest, each jolt, rest again, evenly spaced over the shake.
  const std::size_t keys = jolts_.size() + 2;
  const float position = progress * static_cast<float>(keys - 1);
  // With 5 jolts, progress 0.25 gives position 1.5, halfway from the first jolt to the second. The
  // cap keeps index + 1 a valid key.
  const std::size_t index = std::min(static_cast<std::size_t>(position), keys - 2);
  const float fraction = position - static_cast<float>(index);
  auto key = [this, keys](std::size_t k) { return (k == 0 || k == keys - 1) ? Vec2{} : jolts_[k - 1]; };
  return Vec2::Lerp(key(index), key(index + 1), fraction);
}
