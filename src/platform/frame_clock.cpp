#include "platform/frame_clock.h"

void FrameClock::BeginFrame(double realDeltaSeconds) {
  // `!(x > 0)` also turns NaN into 0, so one bad frame cannot poison the running times.
  const double real = (realDeltaSeconds > 0.0) ? realDeltaSeconds : 0.0;
  unscaledDeltaTime_ = real;
  deltaTime_ = real * static_cast<double>(timeScale_);
  time_ += deltaTime_;
  realTime_ += real;
  ++frameCount_;
}

void FrameClock::SetTimeScale(float scale) { timeScale_ = (scale > 0.0f) ? scale : 0.0f; }
