#include "platform/wait.h"

namespace {

// Frame deltas summed in floating point fall a hair short of round numbers; this much short counts as reached.
constexpr double kReachTolerance = 1e-9;

}  // namespace

bool DurationWait::IsOver(const task_detail::TaskStep& step) {
  elapsed_ += base_ == TimeBase::Game ? step.gameDelta : step.realDelta;
  return elapsed_ + kReachTolerance >= seconds_;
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
