#pragma once
#include "platform/event.h"
#include "platform/component.h"
#include "platform/subscription.h"

class Animator;
class CanvasGroup;
class GameObject;

// How a dialog window moves: it pops open each time it becomes visible (the window scales up past its size and
// settles while it fades in), and when its animator fires "shrink" it shrinks and fades out; `onCloseEnd` fires
// when the shrink has finished, and the scene description ties that to the dialog's Inactivate or NextQueue.
// Both run on real time, so the debug game speed leaves the windows' feel alone.
//
// A window hidden in the middle of either motion stops it where it is; the next opening starts afresh.
class DialogMotion : public Component {
 public:
  Animator* animator = nullptr;
  GameObject* window = nullptr;  // the part that scales (the panel, not the dimmed backdrop)
  CanvasGroup* group = nullptr;  // fades the whole dialog, backdrop included
  float openSeconds = 0.25f;
  float closeSeconds = 0.2f;
  Event<> onCloseEnd;

  static constexpr const char* ShrinkTrigger = "shrink";

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Shrink();

  Subscription triggerListener_;
};
