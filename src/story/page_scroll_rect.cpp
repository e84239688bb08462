/*
 * Moves the page strip and keeps the page number behind it. Arrow moves and the end of a drag both
 * go through movePageTo, which slides the content, updates the panel's counter and records the
 * page in prevPageIndex.
 */
#include "story/page_scroll_rect.h"

#include <cmath>
#include <string>

#include "platform/ease.h"
#include "platform/game_object.h"
#include "platform/grid_layout.h"
#include "platform/log.h"
#include "platform/object_tweens.h"
#include "story/item_select_panel.h"

namespace {

constexpr double kSnapSeconds = 0.4;

}  // namespace

void PageScrollRect::OnCreate() {
  if (content == nullptr) return;
  // Without a grid the width stays 0, and every page would then lie at x = 0.
  if (const GridLayout* grid = content->GetComponent<GridLayout>()) pageWidth = grid->cellSize.x + grid->spacing.x;
}

void PageScrollRect::movePageTo(std::int32_t page, bool withTween) {
  if (content != nullptr) {
    // Later pages lie to the right, so the strip moves left: page 3 at a width of 700 gives -2100.
    const float targetX = -static_cast<float>(page) * pageWidth;
    if (withTween) {
      // An earlier snap still running would pull the same strip towards another page.
      snapTwn.Kill();
      snapTwn =
          ObjectTweens::AnchorMove(*content, {targetX, content->localPosition.y}, kSnapSeconds).SetEase(Ease::OutCubic);
    } else {
      content->localPosition = {targetX, content->localPosition.y};
    }
  }
  if (ItemSelectPanel* panel = ItemSelectPanel::Instance()) panel->UpdatePageText(page);
  // Recorded when the snap starts, not when it lands, so a second quick tap counts on from the
  // page being approached.
  prevPageIndex = page;
}

void PageScrollRect::MoveNextPage() {
  if (prevPageIndex < maxPageNum - 1) movePageTo(prevPageIndex + 1, true);
}

void PageScrollRect::MovePreviousPage() {
  if (prevPageIndex > 0) movePageTo(prevPageIndex - 1, true);
}

void PageScrollRect::OnBeginDrag(const PointerEvent& e) {
  dragPageIndex = prevPageIndex;
  startDragPos = e.position;
  // The new drag takes the strip where the snap left it.
  snapTwn.Kill();
  ScrollView::OnBeginDrag(e);
}

void PageScrollRect::OnEndDrag(const PointerEvent& e) {
  ScrollView::OnEndDrag(e);
  endDragPos = e.position;
  const float d = endDragPos.x - startDragPos.x;
  std::int32_t page = dragPageIndex;
  // A drag from x 300 to 200 gives d = -100 and turns page 2 into 3; on the last page it stays. A
  // distance of exactly minDragAmount already turns.
  if (std::fabs(d) >= minDragAmount && !(d > 0 && page == 0) && !(d < 0 && page == maxPageNum - 1)) {
    page -= d > 0 ? 1 : -1;
  }
  Log::Info("dragPageIndex" + std::to_string(dragPageIndex) + "pageIndex" + std::to_string(page));
  movePageTo(page, true);
}
