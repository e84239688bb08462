#include "platform/timers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/log.h"

namespace {

// Frame deltas summed in floating point fall a hair short of round numbers (sixty 1/60 s frames make
// 0.99999999999999989); a timer due within this fraction of its due time counts as due. It stays far below any
// frame's length, so it never makes a timer fire a frame early.
constexpr double kDueTolerance = 1e-9;

double NonNegative(double seconds) { return seconds > 0.0 ? seconds : 0.0; }

bool Reached(double now, double due) { return now + kDueTolerance * std::max(1.0, std::abs(due)) >= due; }

}  // namespace

Timers::Timers(const FrameClock& clock) : clock_(clock), steppedFrame_(clock.FrameCount()) {}

Timers::~Timers() { CancelAll(); }

double Timers::PresentFrameTime(TimeBase base) const {
  // A frame the clock has begun but Step has not yet counted: its delta is already part of "now".
  if (clock_.FrameCount() <= steppedFrame_) return Now(base);
  return Now(base) + (base == TimeBase::Game ? clock_.DeltaTime() : clock_.UnscaledDeltaTime());
}

TimerHandle Timers::After(double seconds, std::function<void()> callback, TimeBase base, const void* owner) {
  return Add(NonNegative(seconds), 0.0, false, std::move(callback), base, owner);
}

TimerHandle Timers::Every(double interval, std::function<void()> callback, TimeBase base, const void* owner) {
  const double step = NonNegative(interval);
  return Add(step, step, true, std::move(callback), base, owner);
}

TimerHandle Timers::Add(double delay, double interval, bool repeating, std::function<void()> callback,
                        TimeBase base, const void* owner) {
  if (!callback) return {};
  if (!stepping_) DropFinished();
  auto entry = std::make_shared<Entry>();
  entry->callback = std::move(callback);
  entry->due = PresentFrameTime(base) + delay;
  entry->madeInFrame = clock_.FrameCount();
  entry->interval = interval;
  entry->base = base;
  entry->owner = owner;
  entry->sequence = nextSequence_++;
  entry->repeating = repeating;
  entries_.push_back(entry);
  return TimerHandle(entry);
}

void Timers::Step() {
  const double previousGame = gameElapsed_;
  const double previousReal = realElapsed_;
  gameElapsed_ += clock_.DeltaTime();
  realElapsed_ += clock_.UnscaledDeltaTime();
  steppedFrame_ = clock_.FrameCount();
  ++stepIndex_;
  stepping_ = true;
  FireDue(entries_.size(), previousGame, previousReal);
  stepping_ = false;
  DropFinished();
}

void Timers::FireDue(std::size_t limit, double previousGame, double previousReal) {
  // Where inside this frame a due time lies, 0 at its start and 1 at its end, on either time base: this is what
  // makes game and real timers comparable. Already overdue (made while the clock stood still) counts as 0.
  auto placeInFrame = [&](const Entry& e) {
    const double start = e.base == TimeBase::Game ? previousGame : previousReal;
    const double length = Now(e.base) - start;
    if (length <= 0.0) return 0.0;
    return std::clamp((e.due - start) / length, 0.0, 1.0);
  };
  for (;;) {
    std::size_t next = limit;
    double nextPlace = 0.0;
    for (std::size_t i = 0; i < limit; ++i) {
      const Entry& e = *entries_[i];
      if (!e.pending || e.madeInFrame >= steppedFrame_ || !Reached(Now(e.base), e.due)) continue;
      if (e.repeating && e.interval <= 0.0 && e.firedInStep == stepIndex_) continue;
      const double place = placeInFrame(e);
      if (next == limit) {
        next = i;
        nextPlace = place;
        continue;
      }
      const Entry& best = *entries_[next];
      if (place < nextPlace || (place == nextPlace && e.due < best.due) ||
          (place == nextPlace && e.due == best.due && e.sequence < best.sequence)) {
        next = i;
        nextPlace = place;
      }
    }
    if (next == limit) return;
    // Keep the entry alive across its callback even if everything else lets go of it.
    std::shared_ptr<Entry> keep = entries_[next];
    Entry& e = *keep;
    e.firedInStep = stepIndex_;
    if (e.repeating) {
      e.due += e.interval;
    } else {
      e.pending = false;
    }
    e.running = true;
    try {
      e.callback();
    } catch (const std::exception& error) {
      Log::Error(std::string("Timers: a timer callback threw: ") + error.what());
    } catch (...) {
      Log::Error("Timers: a timer callback threw a non-standard exception");
    }
    e.running = false;
    if (!e.pending) e.callback = nullptr;
  }
}

void Timers::DropFinished() {
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->pending; });
}

void Timers::CancelOwnedBy(const void* owner) {
  if (owner == nullptr) return;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->owner == owner) entries_[i]->Cancel();
  }
  if (!stepping_) DropFinished();
}

void Timers::CancelAll() {
  for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i]->Cancel();
  if (!stepping_) DropFinished();
}

std::size_t Timers::PendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const std::shared_ptr<Entry>& e) { return e->pending; }));
}
