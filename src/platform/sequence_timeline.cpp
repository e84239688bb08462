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

void SequenceTimeline::AdvanceTo(double time) {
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
