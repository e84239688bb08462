/*
 * Builds tweens and drives them from one list. The property factories pack getter and setter into
 * hooks that share a track, where the start value is kept once the tween begins. Step advances the
 * list by game or real time, skipping tweens that belong to a sequence, while Kill and Rewind find
 * tweens by target or bound holder. A busy counter holds back the removal of ended tweens during
 * these walks, so callbacks may add or kill tweens.
 */
#include "platform/tween_runner.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "platform/jump_curve.h"
#include "platform/log.h"
#include "platform/punch_curve.h"
#include "platform/tween.h"

namespace {

template <typename T>
T Lerp(const T& a, const T& b, float t);

template <>
float Lerp(const float& a, const float& b, float t) {
  return a + (b - a) * t;
}

template <>
Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
  return Vec2::Lerp(a, b, t);
}

template <>
Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <typename T>
std::function<void(T)> CheckedSetter(std::function<void(T)> set, const char* kind) {
  if (set) return set;
  Log::Warning(std::string("TweenRunner: ") + kind + " tween without a setter animates nothing");
  return [](T) {};
}

template <typename T>
std::function<T()> CheckedGetter(std::function<T()> get, const char* kind) {
  if (get) return get;
  Log::Warning(std::string("TweenRunner: ") + kind + " tween without a getter starts from the default value");
  return [] { return T{}; };
}

// A straight move of one property from its start value to `to`.
template <typename T>
TweenHooks LineHooks(std::function<T()> get, std::function<void(T)> set, std::optional<T> from, T to) {
  struct Track {
    std::function<T()> get;
    std::function<void(T)> set;
    std::optional<T> from;
    T start;
    T to;
  };
  // The four hooks share one Track, so the start value stored by begin is the one apply and rewind
  // use later.
  auto track = std::make_shared<Track>(Track{std::move(get), std::move(set), from, T{}, to});
  TweenHooks hooks;
  // A given `from` wins and the getter is not called, which is why the FromTo factories may pass
  // null for it. Otherwise the value is read only now, so changes made during the delay count.
  hooks.begin = [track] { track->start = track->from ? *track->from : track->get(); };
  hooks.apply = [track](float t) { track->set(Lerp(track->start, track->to, t)); };
  hooks.finish = [track] { track->set(track->to); };
  hooks.rewind = [track] { track->set(track->start); };
  return hooks;
}

// Anything that wobbles around its start value and ends on it: the curve is built when the tween begins.
template <typename Curve>
TweenHooks AroundBaseHooks(TweenRunner::Vec2Getter get, TweenRunner::Vec2Setter set,
                           std::function<Curve()> makeCurve) {
  struct Track {
    TweenRunner::Vec2Getter get;
    TweenRunner::Vec2Setter set;
    std::function<Curve()> makeCurve;
    Vec2 base;
    // Empty until begin runs. Apply dereferences it unchecked, relying on Tween to run begin
    // before any apply.
    std::optional<Curve> curve;
  };
  auto track = std::make_shared<Track>(Track{std::move(get), std::move(set), std::move(makeCurve), Vec2{}, {}});
  TweenHooks hooks;
  hooks.begin = [track] {
    track->base = track->get();
    track->curve = track->makeCurve();
  };
  hooks.apply = [track](float t) { track->set(track->base + track->curve->OffsetAt(t)); };
  hooks.finish = [track] { track->set(track->base); };
  hooks.rewind = [track] { track->set(track->base); };
  return hooks;
}

// Small xorshift generator, so shakes work (reproducibly) before the game plugs in its own random source.
RandomRange FixedSeedRandom() {
  // Held through a shared_ptr because copying a std::function copies its captures: the copies
  // handed to several shakes then draw from one stream instead of repeating the same numbers.
  auto state = std::make_shared<std::uint32_t>(0x9e3779b9u);
  return [state](float min, float max) {
    std::uint32_t x = *state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    *state = x;
    // The top 24 bits over 2^24 give 0 up to just under 1, exact in a float. With min -1 and max
    // 1, a unit of 0.75 returns 0.5.
    const float unit = static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
  };
}

}  // namespace

TweenRunner::TweenRunner() : random_(FixedSeedRandom()) {}

TweenRunner::~TweenRunner() {
  // Handles may outlive the runner; they must then read as ended.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    const auto tween = tweens_[i];
    tween->Kill(false);
  }
}

void TweenRunner::SetRandom(RandomRange random) { random_ = random ? std::move(random) : FixedSeedRandom(); }

// The factories all end here. The new tween goes to the back, so the list stays in creation order,
// which Rewind depends on. SetEase on the returned handle can still replace the curve.
TweenHandle TweenRunner::Add(std::shared_ptr<Tween> tween, Ease ease) {
  tween->SetEase(ease);
  tweens_.push_back(tween);
  return TweenHandle(std::move(tween));
}

TweenHandle TweenRunner::Float(const void* target, FloatGetter get, FloatSetter set, float to, double duration) {
  auto hooks = LineHooks<float>(CheckedGetter(std::move(get), "float"), CheckedSetter(std::move(set), "float"),
                                std::nullopt, to);
  return Add(std::make_shared<Tween>(target, duration, std::move(hooks)), defaultEase_);
}

TweenHandle TweenRunner::FloatFromTo(const void* target, FloatSetter set, float from, float to, double duration) {
  auto hooks = LineHooks<float>(nullptr, CheckedSetter(std::move(set), "float"), from, to);
  return Add(std::make_shared<Tween>(target, duration, std::move(hooks)), defaultEase_);
}

TweenHandle TweenRunner::Vec2To(const void* target, Vec2Getter get, Vec2Setter set, Vec2 to, double duration) {
  auto hooks = LineHooks<Vec2>(CheckedGetter(std::move(get), "move"), CheckedSetter(std::move(set), "move"),
                               std::nullopt, to);
  return Add(std::make_shared<Tween>(target, duration, std::move(hooks)), defaultEase_);
}

TweenHandle TweenRunner::Vec2FromTo(const void* target, Vec2Setter set, Vec2 from, Vec2 to, double duration) {
  auto hooks = LineHooks<Vec2>(nullptr, CheckedSetter(std::move(set), "move"), from, to);
  return Add(std::make_shared<Tween>(target, duration, std::move(hooks)), defaultEase_);
}

TweenHandle TweenRunner::ColorTo(const void* target, ColorGetter get, ColorSetter set, Color to, double duration) {
  auto hooks = LineHooks<Color>(CheckedGetter(std::move(get), "colour"), CheckedSetter(std::move(set), "colour"),
                                std::nullopt, to);
  return Add(std::make_shared<Tween>(target, duration, std::move(hooks)), defaultEase_);
}

TweenHandle TweenRunner::Jump(const void* target, Vec2Getter get, Vec2Setter set, Vec2 to, float jumpPower,
                              int numJumps, double duration) {
  struct Track {
    Vec2Getter get;
    Vec2Setter set;
    Vec2 start;
    std::optional<JumpCurve> curve;
  };
  auto track = std::make_shared<Track>(
      Track{CheckedGetter(std::move(get), "jump"), CheckedSetter(std::move(set), "jump"), Vec2{}, {}});
  TweenHooks hooks;
  hooks.begin = [track, to, jumpPower, numJumps] {
    track->start = track->get();
    track->curve = JumpCurve(track->start, to, jumpPower, numJumps);
  };
  hooks.apply = [track](float t) { track->set(track->curve->At(t)); };
  hooks.finish = [track, to] { track->set(to); };
  hooks.rewind = [track] { track->set(track->start); };
  return Add(std::make_shared<Tween>(target, duration, std::move(hooks)), defaultEase_);
}

TweenHandle TweenRunner::Punch(const void* target, Vec2Getter get, Vec2Setter set, Vec2 punch, double duration,
                               int vibrato, float elasticity) {
  auto hooks = AroundBaseHooks<PunchCurve>(
      CheckedGetter(std::move(get), "punch"), CheckedSetter(std::move(set), "punch"),
      [punch, vibrato, elasticity] { return PunchCurve(punch, vibrato, elasticity); });
  // Linear instead of the default ease, so the curve receives evenly running progress.
  return Add(std::make_shared<Tween>(target, duration, std::move(hooks)), Ease::Linear);
}

TweenHandle TweenRunner::Shake(const void* target, Vec2Getter get, Vec2Setter set, double duration, float strength,
                               int vibrato, float randomness, bool fadeOut) {
  // A copy, so the curve built later uses the source in place at this call and does not need the
  // runner itself.
  RandomRange random = random_;
  auto hooks = AroundBaseHooks<ShakeCurve>(
      CheckedGetter(std::move(get), "shake"), CheckedSetter(std::move(set), "shake"),
      [strength, vibrato, randomness, fadeOut, random] {
        return ShakeCurve(strength, vibrato, randomness, fadeOut, random);
      });
  return Add(std::make_shared<Tween>(target, duration, std::move(hooks)), Ease::Linear);
}

TweenHandle TweenRunner::DelayedCall(double delay, std::function<void()> call) {
  // With no hooks and no duration, the tween waits out its delay and completes at once, firing the
  // call. A delay of 2 stepped by 0.5 fires on the fourth step; even a delay of 0 waits for a
  // Step. The null target means Kill and Rewind reach it only through a holder set with StopWith.
  auto tween = std::make_shared<Tween>(nullptr, 0.0, TweenHooks{});
  tween->SetDelay(delay);
  tween->SetOnComplete(std::move(call));
  return Add(std::move(tween), Ease::Linear);
}

SequenceHandle TweenRunner::Sequence(const void* target) {
  auto sequence = Tween::MakeSequence(target);
  Add(sequence, Ease::Linear);
  return SequenceHandle(std::move(sequence));
}

void TweenRunner::Step(double gameDelta, double realDelta) {
  ++busy_;
  // Only the tweens that existed when the step began; by index, since callbacks may add more.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, since a callback that adds a tween can reallocate the vector and leave a reference
    // dangling.
    const auto tween = tweens_[i];
    if (tween->InSequence()) continue;
    try {
      tween->Advance(tween->RealTime() ? realDelta : gameDelta);
    } catch (const std::exception& error) {
      Log::Error(std::string("TweenRunner: a tween's setter or completion callback threw; the tween stops: ") +
                 error.what());
      // Without this, a throwing setter could throw again on every later Step. If the completion
      // callback threw, the tween is already Completed and this does nothing.
      tween->Kill(false);
    } catch (...) {
      Log::Error(
          "TweenRunner: a tween's setter or completion callback threw a non-standard exception; the tween stops");
      tween->Kill(false);
    }
  }
  --busy_;
  DropEnded();
}

// Returns a snapshot that shares ownership, oldest first, so callers can run callbacks while
// looping even if the list changes. Null must match nothing: unbound tweens have a null holder, so
// comparing would select all of them.
std::vector<std::shared_ptr<Tween>> TweenRunner::Matching(const void* target) const {
  std::vector<std::shared_ptr<Tween>> found;
  if (target == nullptr) return found;
  for (const auto& tween : tweens_) {
    const bool keyed = tween->Target() == target || tween->BoundHolder() == target;
    if (keyed && tween->Active()) found.push_back(tween);
  }
  return found;
}

int TweenRunner::Kill(const void* target, bool complete) {
  ++busy_;
  int stopped = 0;
  for (const auto& tween : Matching(target)) {
    if (!tween->Active()) continue;  // ended by an earlier one's callback, or with its sequence
    tween->Kill(complete);
    ++stopped;
  }
  --busy_;
  DropEnded();
  return stopped;
}

int TweenRunner::Rewind(const void* target) {
  ++busy_;
  int stopped = 0;
  // Latest first: the oldest tween's start value is the one the target had before any of them.
  const auto found = Matching(target);
  // If the first tween began at 0 and the second at 5, the second puts back 5 and then the first
  // puts back 0; the other order would leave 5.
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    if (!(*it)->Active()) continue;
    (*it)->Rewind();
    ++stopped;
  }
  --busy_;
  DropEnded();
  return stopped;
}

void TweenRunner::KillAll() {
  ++busy_;
  const auto all = tweens_;
  // Fires no completion callbacks. A tween already killed along with its sequence ignores the
  // second call.
  for (const auto& tween : all) tween->Kill(false);
  --busy_;
  DropEnded();
}

std::size_t TweenRunner::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
    return tween->Active() && !tween->InSequence();
  }));
}

void TweenRunner::DropEnded() {
  // A counter and not a flag, because callbacks nest these calls: a Kill inside Step brings it
  // from 2 to 1, and only the outer Step, reaching 0, erases. Erasing earlier would shift the
  // indexes Step has yet to visit.
  if (busy_ > 0) return;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->Active(); }),
                tweens_.end());
}
