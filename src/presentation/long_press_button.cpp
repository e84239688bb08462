/*
 * Turns a held press into repeated calls: pointer down starts a delay, the end of the delay sets
 * isPressed, and the frame step fires while that flag stands.
 */
#include "presentation/long_press_button.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "presentation/long_press_scroll.h"

void LongPressButton::OnPointerDown(const PointerEvent&) {
  if (callEventFirstPress) onLongPress.Invoke();
  delay_.Cancel();
  delay_ = After(intervalInit, [this] {
    isPressed = true;
    // With the defaults the first repeat comes 0.5 + 0.1 = 0.6 s after the press.
    nextTime = static_cast<float>(engine().clock().RealTime()) + intervalAction;
  });
}

void LongPressButton::OnFrame() {
  if (!isPressed) return;
  const auto now = static_cast<float>(engine().clock().RealTime());
  if (now >= nextTime) {
    onLongPress.Invoke();
    // Counted from now, so a slow frame drops missed repeats instead of firing them in a burst.
    nextTime = now + intervalAction;
  }
}

void LongPressButton::OnPointerUp(const PointerEvent&) {
  if (isPressed) {
    if (scroll == nullptr) scroll = scene().Find<LongPressScroll>();
    const bool dragging = scroll != nullptr && scroll->CheckPressedStill(this);
    if (!dragging) isPressed = false;
  } else {
    delay_.Cancel();
    isPressed = false;
  }
}
