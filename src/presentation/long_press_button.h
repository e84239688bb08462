#pragma once
#include "platform/event.h"
#include "platform/pointer_handler.h"
#include "platform/timer_handle.h"

class LongPressScroll;

// Repeats its action while held: after `intervalInit` seconds of holding, `onLongPress` fires every
// `intervalAction` seconds (at most once a frame) until release — or, when released while its list is being dragged,
// until that drag ends.
class LongPressButton : public PointerHandler {
 public:
  Event<> onLongPress;
  float intervalAction = 0.1f;
  float intervalInit = 0.5f;
  bool callEventFirstPress = false;
  float nextTime = 0.0f;
  bool isPressed = false;
  LongPressScroll* scroll = nullptr;

  void EndPress() { isPressed = false; }

  bool WantsPress() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 protected:
  void OnFrame() override;

 private:
  TimerHandle delay_;
};
