/*
 * Recomputes the panel's anchors each frame as fractions of the screen, so a rotation or resize is
 * followed: a left inset of 50 on a screen 1000 wide gives anchorMin.x = 0.05.
 */
#include "presentation/safe_area.h"

#include "platform/engine.h"
#include "platform/game_object.h"

void SafeArea::OnCreate() { rectTransform = &gameObject(); }

void SafeArea::OnFrame() {
  if (rectTransform == nullptr) return;
  const Screen& screen = engine().screen();
  const Rect area = screen.SafeArea();
  const Vec2 size = screen.Size();
  rectTransform->anchorMin = {area.x / size.x, area.y / size.y};
  rectTransform->anchorMax = {area.xMax() / size.x, area.yMax() / size.y};
}
