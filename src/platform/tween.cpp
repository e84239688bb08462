/*
 * Runs the clock and state of one animation. Its owner feeds in time through Advance; once the
 * delay has passed, AdvanceTo runs the begin hook once, then applies eased progress until the
 * loops are used up, and Finish sets the end value and fires the completion callback. A sequence
 * takes the same path but hands the time to its timeline instead of the hooks.
 */
#include "platform/tween.h"

#include <cmath>

#include "platform/sequence_timeline.h"

Tween::Tween(const void* target, double duration, TweenHooks hooks)
    : target_(target), duration_(duration > 0.0 ? duration : 0.0), hooks_(std::move(hooks)) {}

std::shared_ptr<Tween> Tween::MakeSequence(const void* target) {
  auto sequence = std::make_shared<Tween>(target, 0.0, TweenHooks{});
  sequence->timeline_ = std::make_shared<SequenceTimeline>();
  return sequence;
}

void Tween::BindTo(const void* holder, std::weak_ptr<const ObjectLifetime> lifetime) {
  holder_ = holder;
  holderLifetime_ = std::move(lifetime);
}

bool Tween::DropIfOrphaned() {
  if (holder_ == nullptr) return false;
  const auto life = holderLifetime_.lock();
  if (life && life->alive) return false;
  if (state_ == State::Waiting || state_ == State::Running) {
    state_ = State::Killed;
    onComplete_ = nullptr;
    hooks_ = TweenHooks{};  // their captures point at what is gone
    if (timeline_) timeline_->KillChildren();
  }
  return true;
}

double Tween::Duration() const { return timeline_ ? timeline_->Duration() : duration_; }

double Tween::Span() const {
  const int loops = (timeline_ || loops_ < 0) ? 1 : loops_;
  return delay_ + Duration() * loops;
}

void Tween::SetLoops(int loops, bool yoyo) {
  loops_ = loops == 0 ? 1 : loops;
  yoyo_ = yoyo;
}

void Tween::Advance(double delta) {
  if (paused_ || !Active()) return;
  AdvanceTo(elapsed_ + delta);
}

void Tween::AdvanceTo(double time) {
  if (!Active() || DropIfOrphaned()) return;
  // Hooks and callbacks may let go of the last outside reference; this one keeps the tween alive
  // until the call returns.
  const auto keepAlive = shared_from_this();
  elapsed_ = time;
  if (time < delay_) return;
  if (!started_) {
    Begin();
    if (!Active()) return;
  }
  const double duration = Duration();
  const double local = time - delay_;
  const int loops = timeline_ ? 1 : loops_;
  // A zero duration goes straight to Finish. With a 1 s delay and 2 loops of 0.5 s, time 1.75
  // gives local 0.75 and still applies; time 2 finishes.
  if (duration > 0.0 && (loops < 0 || local < duration * loops)) {
    ApplyLoopTime(local);
    return;
  }
  Finish();
}

void Tween::Kill(bool complete) {
  if (state_ == State::Completed || state_ == State::Killed || DropIfOrphaned()) return;
  const auto keepAlive = shared_from_this();
  if (complete) {
    if (state_ == State::Finishing) return;
    if (!started_) {
      Begin();
      if (!Active()) return;
    }
    Finish();
    return;
  }
  state_ = State::Killed;
  onComplete_ = nullptr;
  if (timeline_) timeline_->KillChildren();
}

void Tween::Rewind() {
  if (!Active() || DropIfOrphaned()) return;
  const auto keepAlive = shared_from_this();
  RestoreStart();
  Kill(false);
}

void Tween::RestoreStart() {
  if (!started_ || DropIfOrphaned()) return;
  if (timeline_) {
    timeline_->RestoreChildren();
  } else if (hooks_.rewind) {
    hooks_.rewind();
  }
}

void Tween::Begin() {
  started_ = true;
  state_ = State::Running;
  if (hooks_.begin) hooks_.begin();
}

void Tween::ApplyLoopTime(double local) {
  if (timeline_) {
    timeline_->AdvanceTo(local);
    return;
  }
  if (!hooks_.apply) return;
  const double duration = Duration();
  // Local 0.6 with duration 0.5 is loop 1, progress 0.2; yoyo turns that into 0.8 before easing.
  const double loop = std::floor(local / duration);
  double progress = (local - loop * duration) / duration;
  if (yoyo_ && static_cast<long long>(loop) % 2 == 1) progress = 1.0 - progress;
  hooks_.apply(EaseValue(ease_, static_cast<float>(progress)));
}

void Tween::Finish() {
  state_ = State::Finishing;
  if (timeline_) {
    timeline_->AdvanceTo(Duration());
  } else if (yoyo_ && loops_ > 0 && loops_ % 2 == 0) {
    // An even number of there-and-back loops ends where it started.
    if (hooks_.apply) hooks_.apply(0.0f);
  } else if (hooks_.finish) {
    hooks_.finish();
  }
  // A hook may have killed the tween meanwhile; then it does not complete.
  if (state_ != State::Finishing) return;
  state_ = State::Completed;
  // Moved to a local so that replacing the callback from inside the call cannot destroy it while
  // it runs. The state is already Completed, so a Kill from there does nothing.
  const auto onComplete = std::move(onComplete_);
  onComplete_ = nullptr;
  if (onComplete) onComplete();
}
