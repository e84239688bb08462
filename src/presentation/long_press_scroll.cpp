/*
 * Tracks whether the list is being dragged and, when the drag ends, ends the press of the button
 * last released.
 */
#include "presentation/long_press_scroll.h"

#include <vector>

#include "platform/game_object.h"
#include "presentation/long_press_button.h"

bool LongPressScroll::CheckPressedStill(LongPressButton* button) {
  pressedButton = button;
  return isDrag;
}

void LongPressScroll::OnStart() {
  std::vector<LongPressButton*> buttons;
  gameObject().GetComponentsInChildren(buttons, true);
  for (LongPressButton* b : buttons) b->scroll = this;
}

void LongPressScroll::AfterEndDrag() {
  isDrag = false;
  if (pressedButton != nullptr) pressedButton->isPressed = false;
  // Forgotten at once, so a later drag does not touch a button from an earlier press.
  pressedButton = nullptr;
}
