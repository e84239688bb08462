#pragma once
#include <functional>
#include <vector>

#include "platform/vec2.h"

// A uniform random float in [min, max]; the game's random source plugs in here.
using RandomRange = std::function<float(float min, float max)>;

// The offset of a shake from its resting value: `vibrato` jolts at even intervals, each roughly opposite the
// previous one (turned by 180° ± up to `randomness` degrees), `strength` long, shrinking towards the end when
// `fadeOut` is set. Between jolts the offset moves in straight lines; it starts and ends exactly at zero.
class ShakeCurve {
 public:
  ShakeCurve() = default;
  ShakeCurve(float strength, int vibrato, float randomness, bool fadeOut, const RandomRange& random);

  Vec2 OffsetAt(float progress) const;
  const std::vector<Vec2>& Jolts() const { return jolts_; }

 private:
  std::vector<Vec2> jolts_;
};
