#include "platform/wait.h"

#include <algorithm>

namespace {

// Frame deltas summed in floating point fall a hair short of round numbers (sixty 1/60 s frames make
// 0.99999999999999989); this fraction of the duration short counts as reached. It stays far below any frame's
// length, so it never ends a wait a frame early.
constexpr double kReachTolerance = 1e-9;

}  // namespace

bool DurationWait::IsOver(const task_detail::TaskStep& step) {
  if (step.frame <= beganInFrame_) return false;
  elapsed_ += base_ == TimeBase::Game ? step.gameDelta : step.realDelta;
  return elapsed_ + kReachTolerance * std::max(1.0, seconds_) >= seconds_;
}

bool ConditionWait::IsOver(const task_detail::TaskStep&) { return condition_() == overWhen_; }

void EventWait::Listen() {
  // The listeners only take note; resuming inside another component's Invoke would run the task's code in the
  // middle of someone else's.
  if (single_ != nullptr) {
    singleSubscription_ = single_->Subscribe([this] {
      if (fired_ < 0) fired_ = 0;
    });
    return;
  }
  subscriptions_.reserve(events_.size());
  for (std::size_t i = 0; i < events_.size(); ++i) {
    if (events_[i] == nullptr) continue;
    const int index = static_cast<int>(i);
    subscriptions_.push_back(events_[i]->Subscribe([this, index] {
      if (fired_ < 0) fired_ = index;
    }));
  }
}

bool EventWait::IsOver(const task_detail::TaskStep&) { return fired_ >= 0; }

int EventWait::await_resume() noexcept {
  singleSubscription_.Reset();
  subscriptions_.clear();
  return fired_;
}
