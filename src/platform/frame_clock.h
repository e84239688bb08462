#pragma once
#include <cstdint>

// The frame loop's clock. The front end calls BeginFrame once per frame with the real time the frame took;
// game time is that scaled by the global time-scale factor (the debug speed switch).
class FrameClock {
 public:
  // Negative durations (a clock that went backwards) count as 0.
  void BeginFrame(double realDeltaSeconds);

  double DeltaTime() const { return deltaTime_; }
  double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double Time() const { return time_; }
  double RealTime() const { return realTime_; }
  std::int64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  // Takes effect from the next BeginFrame. Negative factors clamp to 0 (game time stands still).
  void SetTimeScale(float scale);

 private:
  double deltaTime_ = 0.0;
  double unscaledDeltaTime_ = 0.0;
  double time_ = 0.0;
  double realTime_ = 0.0;
  std::int64_t frameCount_ = 0;
  float timeScale_ = 1.0f;
};
