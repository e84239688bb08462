/*
 * Scrolls by shifting the content's localPosition, from which the normalized position is computed
 * rather than stored. Drags feed ScrollBy, which moves the enabled axes and then clamps them to
 * Range.
 */
#include "platform/scroll_view.h"

#include <algorithm>

#include "platform/game_object.h"

// Content is laid out from the view's top-left: localPosition (0,0) shows its start; scrolling down moves the
// content up (positive y), scrolling right moves it left (negative x).
Vec2 ScrollView::Range() const {
  if (content == nullptr) return {};
  const Vec2 view = gameObject().Size();
  const Vec2 size = content->Size();
  // Content 1000 high in a view 600 high can scroll by 400; content smaller than the view gives 0
  // and stays at its start.
  return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

void ScrollView::Clamp() {
  if (content == nullptr) return;
  const Vec2 range = Range();
  // Range is never negative, so the clamp bounds stay in order; an axis that is switched off goes
  // back to 0.
  content->localPosition.x = horizontal ? std::clamp(content->localPosition.x, -range.x, 0.0f) : 0.0f;
  content->localPosition.y = vertical ? std::clamp(content->localPosition.y, 0.0f, range.y) : 0.0f;
}

float ScrollView::NormalizedPosition() const {
  if (content == nullptr) return 0.0f;
  const Vec2 range = Range();
  // The vertical axis wins when both are on: with a range of 400, y = 100 gives 0.25.
  if (vertical) return range.y > 0.0f ? content->localPosition.y / range.y : 0.0f;
  return range.x > 0.0f ? -content->localPosition.x / range.x : 0.0f;
}

void ScrollView::SetNormalizedPosition(float position) {
  if (content == nullptr) return;
  const Vec2 range = Range();
  const float p = std::clamp(position, 0.0f, 1.0f);
  if (vertical) content->localPosition.y = p * range.y;
  if (horizontal) content->localPosition.x = -p * range.x;
}

void ScrollView::ScrollBy(Vec2 delta) {
  if (content == nullptr) return;
  if (horizontal) content->localPosition.x += delta.x;
  if (vertical) content->localPosition.y += delta.y;
  Clamp();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  onBeginDrag.Invoke();
  AfterBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& e) { ScrollBy(e.delta); }

void ScrollView::OnEndDrag(const PointerEvent&) {
  // The flag is already down when the listeners run.
  dragging_ = false;
  onEndDrag.Invoke();
  AfterEndDrag();
}
