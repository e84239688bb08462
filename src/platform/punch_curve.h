#pragma once
#include "platform/vec2.h"

// The offset of a punch from its resting value: a push along `punch`, then `vibrato` further swings that die away
// linearly. Swings against the punch direction are scaled by `elasticity` (0: the value only ever bulges outwards).
// Vibrato 0 is a single push out and back. The offset is exactly zero at progress 1.
class PunchCurve {
 public:
  PunchCurve(Vec2 punch, int vibrato, float elasticity);

  Vec2 OffsetAt(float progress) const;

 private:
  Vec2 punch_;
  int swings_;
  float elasticity_;
};
