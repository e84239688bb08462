#include "frontends/web/safe_area.h"

#include <algorithm>

Rect SafeAreaOf(const Letterbox& letterbox, float canvasWidth, float canvasHeight, const SafeInsets& insets) {
  const float scale = letterbox.Scale();
  const Vec2 size = letterbox.LogicalSize();
  if (scale <= 0.0f) return {0.0f, 0.0f, size.x, size.y};
  const Rect screen = letterbox.ScreenRect();
  const auto covered = [scale](float inset, float bar) { return std::max(0.0f, inset - std::max(0.0f, bar)) / scale; };
  const float left = covered(insets.left, screen.x);
  const float top = covered(insets.top, screen.y);
  const float right = covered(insets.right, canvasWidth - screen.xMax());
  const float bottom = covered(insets.bottom, canvasHeight - screen.yMax());
  const float width = std::max(0.0f, size.x - left - right);
  const float height = std::max(0.0f, size.y - top - bottom);
  return {std::min(left, size.x), std::min(bottom, size.y), width, height};
}
