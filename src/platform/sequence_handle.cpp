/*
 * Builds a sequence by placing tweens and callbacks on the timeline of the tween it holds, and
 * passes playback calls on to that tween through Handle(). Tweens go through Accepts and are then
 * marked as belonging to a sequence before the timeline takes them. The builder calls return the
 * same handle, so they chain, and a refused tween leaves the sequence unchanged.
 */
#include "platform/sequence_handle.h"

#include "platform/log.h"
#include "platform/sequence_timeline.h"
#include "platform/tween.h"

// A handle without a timeline refuses silently; each refusal of the tween itself logs its reason.
bool SequenceHandle::Accepts(const TweenHandle& tween) const {
  if (!sequence_ || !sequence_->Timeline()) return false;
  const auto& child = tween.Get();
  if (!child) {
    Log::Warning("Sequence: an empty tween handle was added; ignored");
    return false;
  }
  if (child == sequence_) {
    Log::Warning("Sequence: a sequence cannot contain itself; ignored");
    return false;
  }
  if (child->InSequence()) {
    Log::Warning("Sequence: the tween already belongs to a sequence; ignored");
    return false;
  }
  if (!child->Active() || child->Started()) {
    Log::Warning("Sequence: the tween has already started or ended; ignored");
    return false;
  }
  return true;
}

std::shared_ptr<Tween> SequenceHandle::MakeCallback(std::function<void()> callback) const {
  auto call = std::make_shared<Tween>(nullptr, 0.0, TweenHooks{});
  call->SetOnComplete(std::move(callback));
  call->MarkInSequence();
  return call;
}

// Accepts must come first, because the argument already dereferences the timeline. With a duration
// of 3, a tween of span 2 starts at 3 and the duration becomes 5.
SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  if (Accepts(tween)) return Insert(sequence_->Timeline()->Duration(), tween);
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (Accepts(tween)) return Insert(sequence_->Timeline()->LastStart(), tween);
  return *this;
}

SequenceHandle& SequenceHandle::Insert(double at, const TweenHandle& tween) {
  if (!Accepts(tween)) return *this;
  // The mark makes Accepts refuse the same tween if it is added again.
  tween.Get()->MarkInSequence();
  sequence_->Timeline()->Insert(at, tween.Get());
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(double seconds) {
  if (sequence_ && sequence_->Timeline()) sequence_->Timeline()->AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  if (sequence_ && sequence_->Timeline()) {
    // The timeline records this start too, so a Join that follows begins at the callback's time.
    sequence_->Timeline()->Insert(sequence_->Timeline()->Duration(), MakeCallback(std::move(callback)));
  }
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(double at, std::function<void()> callback) {
  if (sequence_ && sequence_->Timeline()) sequence_->Timeline()->Insert(at, MakeCallback(std::move(callback)));
  return *this;
}

SequenceHandle& SequenceHandle::OnComplete(std::function<void()> onComplete) {
  Handle().OnComplete(std::move(onComplete));
  return *this;
}

SequenceHandle& SequenceHandle::SetDelay(double seconds) {
  Handle().SetDelay(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::SetRealTime(bool realTime) {
  Handle().SetRealTime(realTime);
  return *this;
}

SequenceHandle& SequenceHandle::Pause() {
  Handle().Pause();
  return *this;
}

SequenceHandle& SequenceHandle::Play() {
  Handle().Play();
  return *this;
}

void SequenceHandle::Kill(bool complete) { Handle().Kill(complete); }
void SequenceHandle::Rewind() { Handle().Rewind(); }
bool SequenceHandle::Active() const { return Handle().Active(); }
double SequenceHandle::Duration() const { return Handle().Duration(); }
