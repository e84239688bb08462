#pragma once
#include <cstdint>

#include "platform/scroll_view.h"
#include "platform/tween_handle.h"
#include "platform/vec2.h"

// The library's goods pages side by side in a horizontal strip that turns one page at a time. A drag moves the
// strip freely; when it ends, the strip snaps to the next page in the drag's direction (a drag to the left turns
// forward), or back to the page it started from for a drag shorter than `minDragAmount` or past either end:
//
//   pages.movePageTo(3, true);   // eases the strip to the fourth page and updates the page counter
//
// The page width is the strip's grid cell plus its spacing, taken when the component is created.
class PageScrollRect : public ScrollView {
 public:
  PageScrollRect() {
    horizontal = true;
    vertical = false;
  }

  float pageWidth = 0.0f;
  std::int32_t prevPageIndex = 0;
  std::int32_t dragPageIndex = 0;
  TweenHandle snapTwn;
  Vec2 startDragPos;
  Vec2 endDragPos;
  float minDragAmount = 5.0f;
  std::int32_t maxPageNum = 16;

  void movePageTo(std::int32_t page, bool withTween);
  void MoveNextPage();
  void MovePreviousPage();

  void OnBeginDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

 protected:
  void OnCreate() override;
};
