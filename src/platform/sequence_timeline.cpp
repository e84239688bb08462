#include "platform/sequence_timeline.h"

#include <algorithm>

#include "platform/tween.h"

void SequenceTimeline::Insert(double at, std::shared_ptr<Tween> child) {
  at = std::max(0.0, at);
  const double span = child->Span();
  const auto position =
      std::upper_bound(entries_.begin(), entries_.end(), at, [](double t, const Entry& e) { return t < e.start; });
  entries_.insert(position, Entry{at, span, std::move(child)});
  lastStart_ = at;
  duration_ = std::max(duration_, at + span);
}

void SequenceTimeline::AppendInterval(double seconds) { duration_ += std::max(0.0, seconds); }

double SequenceTimeline::NextBoundary(double after, double limit) const {
  double next = limit;
  for (const Entry& entry : entries_) {
    if (!entry.tween->Active()) continue;
    if (entry.start > after && entry.start < next) next = entry.start;
    const double end = entry.start + entry.span;
    if (end > after && end < next) next = end;
  }
  return next;
}

void SequenceTimeline::AdvanceTo(double time) {
  // Stop at every start and end on the way, so a long step still begins and finishes children (and fires their
  // callbacks) in the order they would have at a steady frame rate.
  while (true) {
    const double next = NextBoundary(time_, time);
    AdvanceAllTo(next);
    time_ = std::max(time_, next);
    if (next >= time) return;
  }
}

void SequenceTimeline::AdvanceAllTo(double time) {
  // By index and by copy: a child's callback may add children to this very sequence.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry entry = entries_[i];
    if (!entry.tween->Active() || time < entry.start) continue;
    const double local = time - entry.start;
    if (local >= entry.span) {
      entry.tween->AdvanceTo(entry.span);
      // An endless child gets one loop in a sequence, then ends there.
      if (entry.tween->Active()) entry.tween->Kill(true);
    } else {
      entry.tween->AdvanceTo(local);
    }
  }
}

void SequenceTimeline::KillChildren() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const auto child = entries_[i].tween;
    child->Kill(false);
  }
}

void SequenceTimeline::RestoreChildren() {
  for (std::size_t i = entries_.size(); i-- > 0;) {
    const auto child = entries_[i].tween;
    child->RestoreStart();
  }
}
