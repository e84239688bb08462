#include "platform/jump_curve.h"

#include <cmath>

JumpCurve::JumpCurve(Vec2 from, Vec2 to, float jumpPower, int numJumps)
    : from_(from), to_(to), jumpPower_(jumpPower), numJumps_(numJumps < 1 ? 1 : numJumps) {}

Vec2 JumpCurve::At(float progress) const {
  if (progress >= 1.0f) return to_;
  const float hops = progress * static_cast<float>(numJumps_);
  const float phase = hops - std::floor(hops);
  // 4u(1 - u) is 0 at both ends of a hop and 1 at its middle.
  const float height = jumpPower_ * 4.0f * phase * (1.0f - phase);
  const Vec2 onLine = Vec2::Lerp(from_, to_, progress);
  return {onLine.x, onLine.y + height};
}
