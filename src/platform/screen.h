#pragma once
#include "platform/rect.h"
#include "platform/vec2.h"

// The logical portrait screen the game lays out on, and the part of it not covered by notches or rounded corners.
class Screen {
 public:
  static constexpr Vec2 LogicalSize{720.0f, 1280.0f};

  Vec2 Size() const { return size_; }
  Rect SafeArea() const { return safeArea_; }
  // Front ends report the safe area in logical units (origin bottom-left).
  void SetSafeArea(Rect area) { safeArea_ = area; }

 private:
  Vec2 size_ = LogicalSize;
  Rect safeArea_{0.0f, 0.0f, LogicalSize.x, LogicalSize.y};
};
