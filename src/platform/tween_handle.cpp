/*
 * Forwards calls to the shared tween and answers false, zero or null when the handle is empty. The
 * handle shares ownership, so a tween that has ended can still be read here after its runner has
 * dropped it. Setters return the handle itself for chaining.
 */
#include "platform/tween_handle.h"

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/tween.h"

bool TweenHandle::Active() const { return tween_ && tween_->Active(); }
bool TweenHandle::Started() const { return tween_ && tween_->Started(); }
bool TweenHandle::IsPlaying() const { return Active() && !tween_->Paused(); }
const void* TweenHandle::Target() const { return tween_ ? tween_->Target() : nullptr; }
double TweenHandle::Duration() const { return tween_ ? tween_->Duration() : 0.0; }
double TweenHandle::Elapsed() const { return tween_ ? tween_->Elapsed() : 0.0; }

void TweenHandle::Kill(bool complete) {
  if (tween_) tween_->Kill(complete);
}

void TweenHandle::Rewind() {
  if (tween_) tween_->Rewind();
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> onComplete) {
  // The one setter that needs an active tween: once the tween is finishing or has ended, the
  // callback is discarded instead of stored, so it is neither called nor left holding its
  // captures.
  if (Active()) tween_->SetOnComplete(std::move(onComplete));
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (tween_) tween_->SetEase(ease);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
  if (tween_) tween_->SetDelay(seconds);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, bool yoyo) {
  if (tween_) tween_->SetLoops(loops, yoyo);
  return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool realTime) {
  if (tween_) tween_->SetRealTime(realTime);
  return *this;
}

TweenHandle& TweenHandle::StopWith(const Component& holder) {
  if (tween_) tween_->BindTo(&holder, holder.Lifetime());
  return *this;
}

TweenHandle& TweenHandle::StopWith(const GameObject& holder) {
  if (tween_) tween_->BindTo(&holder, holder.Lifetime());
  return *this;
}

TweenHandle& TweenHandle::Pause() {
  if (tween_) tween_->SetPaused(true);
  return *this;
}

TweenHandle& TweenHandle::Play() {
  if (tween_) tween_->SetPaused(false);
  return *this;
}
