#include "presentation/dialog_motion.h"

#include <string>

#include "platform/animator.h"
#include "platform/canvas_group.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object_tweens.h"

namespace {

// The window starts a little small and overshoots on its way to full size; it shrinks to this when it closes.
constexpr float kOpenFromScale = 0.7f;
constexpr float kShrinkToScale = 0.6f;

}  // namespace

void DialogMotion::OnEnable() {
  if (animator != nullptr) {
    // A "shrink" fired while the window was hidden belongs to no opening.
    animator->ResetTrigger(ShrinkTrigger);
    triggerListener_ = animator->onTrigger.Subscribe([this](const std::string& name) {
      if (name == ShrinkTrigger && animator->ConsumeTrigger(ShrinkTrigger)) Shrink();
    });
  }
  if (window != nullptr) {
    ObjectTweens::Kill(*window);
    window->localScale = {kOpenFromScale, kOpenFromScale};
    ObjectTweens::Scale(*window, {1.0f, 1.0f}, openSeconds).SetEase(Ease::OutBack).SetRealTime();
  }
  if (group != nullptr) {
    ObjectTweens::Kill(group->gameObject());
    group->alpha = 0.0f;
    ObjectTweens::Fade(*group, 1.0f, openSeconds).SetEase(Ease::OutQuad).SetRealTime();
  }
}

void DialogMotion::OnDisable() {
  triggerListener_.Reset();
  if (window != nullptr) ObjectTweens::Kill(*window);
  if (group != nullptr) ObjectTweens::Kill(group->gameObject());
}

void DialogMotion::Shrink() {
  if (window != nullptr) ObjectTweens::Kill(*window);
  if (group != nullptr) {
    ObjectTweens::Kill(group->gameObject());
    ObjectTweens::Fade(*group, 0.0f, closeSeconds).SetEase(Ease::InQuad).SetRealTime();
  }
  // The end of the close is the scale tween's, so there is one completion however the dialog is built; a dialog
  // without a window still closes after the same time.
  auto finish = [handle = GameObject::HandleOf(this)] {
    if (DialogMotion* motion = handle.Get()) motion->onCloseEnd.Invoke();
  };
  if (window != nullptr) {
    ObjectTweens::Scale(*window, {kShrinkToScale, kShrinkToScale}, closeSeconds)
        .SetEase(Ease::InQuad)
        .SetRealTime()
        .OnComplete(finish);
  } else {
    After(closeSeconds, finish, TimeBase::Real);
  }
}
