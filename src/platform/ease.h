#pragma once

// Easing curves for tweens: each maps linear progress t in [0, 1] to eased progress, 0 at 0 and exactly 1 at 1.
enum class Ease {
  Linear,
  InExpo,    // slow start, fast end: 2^(10(t - 1)), exactly 0 at 0
  InQuart,   // t^4
  OutCubic,  // 1 - (1 - t)^3
  InQuad,
  OutQuad,
  InOutQuad,
  OutBack,   // overshoots past 1 before settling
  InOutSine,
  OutExpo,
};

// t outside [0, 1] is clamped, so a tween's last step can never overshoot its end.
float EaseValue(Ease ease, float t);
