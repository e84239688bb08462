#include "platform/punch_curve.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

PunchCurve::PunchCurve(Vec2 punch, int vibrato, float elasticity)
    : punch_(punch), swings_(std::max(0, vibrato) + 1), elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

Vec2 PunchCurve::OffsetAt(float progress) const {
  if (!(progress > 0.0f) || progress >= 1.0f) return {};
  const float swingPosition = progress * static_cast<float>(swings_);
  const float swing = std::floor(swingPosition);
  const float phase = swingPosition - swing;
  // Each swing is half a sine wave; the first reaches the full punch, later ones step down towards zero.
  const float amplitude = (static_cast<float>(swings_) - swing) / static_cast<float>(swings_);
  const bool backwards = static_cast<int>(swing) % 2 == 1;
  const float direction = backwards ? -elasticity_ : 1.0f;
  return punch_ * (direction * amplitude * std::sin(kPi * phase));
}
