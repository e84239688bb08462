#pragma once
#include "platform/scroll_view.h"

class LongPressButton;

// A scrolling list that cooperates with its long-press buttons: a button released while the list is dragged keeps
// repeating until the drag ends.
class LongPressScroll : public ScrollView {
 public:
  bool isDrag = false;
  LongPressButton* pressedButton = nullptr;

  // Remembers the button whose press the end of the drag should end; answers whether the list is being dragged.
  bool CheckPressedStill(LongPressButton* button);

 protected:
  void OnStart() override;
  void AfterBeginDrag() override { isDrag = true; }
  void AfterEndDrag() override;
};
