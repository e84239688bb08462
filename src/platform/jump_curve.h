#pragma once
#include "platform/vec2.h"

// A hop from one point to another: the straight line between them plus `numJumps` parabolic arcs, each rising
// `jumpPower` above the line at its middle (up is +y). Lands exactly on `to` at progress 1.
class JumpCurve {
 public:
  JumpCurve(Vec2 from, Vec2 to, float jumpPower, int numJumps);

  Vec2 At(float progress) const;
  Vec2 End() const { return to_; }

 private:
  Vec2 from_;
  Vec2 to_;
  float jumpPower_;
  int numJumps_;
};
