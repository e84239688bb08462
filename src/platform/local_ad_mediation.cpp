#include "platform/local_ad_mediation.h"

#include <utility>

#include "platform/log.h"

namespace {
std::string Name(AdFormat format) { return AdMediation::FormatName(format); }
}  // namespace

bool LocalAdMediation::IsFullScreen(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

void LocalAdMediation::Initialize(const std::string& sdkKey) {
  // The key is a secret of the publisher account: only its length is written down.
  Note("initialize (key of " + std::to_string(sdkKey.size()) + " characters)");
  pending_.push_back({Answer::Initialized, AdFormat::Banner, {}});
}

void LocalAdMediation::SetEventListener(AdFormat format, EventListener listener) {
  StateOf(format).listener = std::move(listener);
}

void LocalAdMediation::CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) {
  if (IsFullScreen(format)) {
    Log::Error("[LocalAdMediation] " + Name(format) + " is not a view format");
    return;
  }
  FormatState& state = StateOf(format);
  state.adUnitId = adUnitId;
  state.viewCreated = true;
  Note("create " + Name(format) + (position == AdPosition::BottomCenter ? " bottom-centre" : " centred"));
  pending_.push_back({Answer::LoadResult, format, {}});
}

void LocalAdMediation::ShowView(AdFormat format) {
  FormatState& state = StateOf(format);
  if (!state.viewCreated) {
    Log::Warning("[LocalAdMediation] show " + Name(format) + " before it was created");
    return;
  }
  state.viewVisible = true;
  Note("show " + Name(format));
}

void LocalAdMediation::HideView(AdFormat format) {
  FormatState& state = StateOf(format);
  if (!state.viewCreated) return;
  state.viewVisible = false;
  Note("hide " + Name(format));
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
  if (!IsFullScreen(format)) {
    Log::Error("[LocalAdMediation] " + Name(format) + " loads through CreateView");
    return;
  }
  StateOf(format).adUnitId = adUnitId;
  Note("load " + Name(format));
  pending_.push_back({Answer::LoadResult, format, {}});
}

bool LocalAdMediation::IsReady(AdFormat format) const { return IsFullScreen(format) && StateOf(format).ready; }

void LocalAdMediation::Show(AdFormat format) {
  if (!IsFullScreen(format)) {
    ShowView(format);
    return;
  }
  Note("show " + Name(format));
  FormatState& state = StateOf(format);
  if (!state.ready) {
    pending_.push_back({Answer::DisplayFailed, format, "no advertisement is loaded"});
    return;
  }
  state.ready = false;
  if (failNextShow_) {
    failNextShow_ = false;
    pending_.push_back({Answer::DisplayFailed, format, "the advertisement could not be displayed"});
    return;
  }
  pending_.push_back({Answer::Displayed, format, {}});
}

void LocalAdMediation::ClickShownAd() {
  if (shown_) pending_.push_back({Answer::Clicked, shown_->format, {}});
}

std::optional<AdFormat> LocalAdMediation::OnScreen() const {
  if (!shown_) return std::nullopt;
  return shown_->format;
}

void LocalAdMediation::Step(double realDeltaSeconds) {
  std::vector<PendingAnswer> answers;
  // Listeners may queue new requests while answers are delivered. Swapping first keeps the loop's
  // vector unchanged and leaves those requests for the next Step.
  answers.swap(pending_);
  for (const PendingAnswer& pending : answers) Deliver(pending);

  // Taken and cleared on each Step, even one that does not act on it, so an old request cannot
  // close a later advertisement.
  const bool closeAsked = std::exchange(closeAsked_, false);
  if (!shown_) return;
  // The countdown starts one Step after appearing. With 1.0 second to show and Steps of 0.5, it
  // appears at the first, has 0.5 left after the second and closes at the third.
  if (shown_->appearedThisStep) {
    shown_->appearedThisStep = false;
    return;
  }
  shown_->remainingSeconds -= realDeltaSeconds;
  if (!closedByPlayer_) {
    if (shown_->remainingSeconds <= 0.0) CloseShownAd();
    return;
  }
  // Checked before the close request, so closing at the very Step where the time runs out still
  // pays. paidOut keeps the reward from repeating while the advertisement stays open.
  if (shown_->remainingSeconds <= 0.0 && shown_->format == AdFormat::Rewarded && !shown_->paidOut) {
    shown_->paidOut = true;
    Emit(AdFormat::Rewarded, AdEventKind::RewardReceived);
  }
  if (closeAsked) {
    const AdFormat format = shown_->format;
    // Cleared before the event, so a listener that asks OnScreen already finds nothing shown.
    shown_.reset();
    Emit(format, AdEventKind::Hidden);
  }
}

void LocalAdMediation::CloseByPlayer() {
  if (shown_) closeAsked_ = true;
}

double LocalAdMediation::ShownSecondsLeft() const {
  if (!shown_ || shown_->remainingSeconds <= 0.0) return 0.0;
  return shown_->remainingSeconds;
}

void LocalAdMediation::Deliver(const PendingAnswer& pending) {
  const AdFormat format = pending.format;
  switch (pending.answer) {
    case Answer::Initialized: {
      initialized_ = true;
      Note("initialized");
      InitializedListener listener = initializedListener_;
      if (listener) listener();
      return;
    }
    case Answer::LoadResult:
      if (!device_.IsNetworkReachable()) {
        Emit(format, AdEventKind::LoadFailed, "no network connection");
      } else if (!fill_) {
        Emit(format, AdEventKind::LoadFailed, "no fill");
      } else {
        if (IsFullScreen(format)) StateOf(format).ready = true;
        Emit(format, AdEventKind::Loaded);
      }
      return;
    case Answer::Displayed:
      if (shown_) {
        Emit(format, AdEventKind::DisplayFailed, "another advertisement is on screen");
        return;
      }
      shown_ = ShownAd{format, displaySeconds_, true, false};
      Emit(format, AdEventKind::Displayed);
      return;
    case Answer::DisplayFailed:
      Emit(format, AdEventKind::DisplayFailed, pending.error);
      return;
    case Answer::Clicked:
      if (shown_ && shown_->format == format) Emit(format, AdEventKind::Clicked);
      return;
  }
}

void LocalAdMediation::CloseShownAd() {
  const AdFormat format = shown_->format;
  shown_.reset();
  if (format == AdFormat::Rewarded) {
    // The chosen outcome lasts for one rewarded advertisement and then falls back to Reward; an
    // interstitial leaves it untouched.
    const RewardedOutcome outcome = std::exchange(nextRewardedOutcome_, RewardedOutcome::Reward);
    if (outcome == RewardedOutcome::Reward) Emit(format, AdEventKind::RewardReceived);
  }
  Emit(format, AdEventKind::Hidden);
}

void LocalAdMediation::Emit(AdFormat format, AdEventKind kind, std::string error) {
  Note(Name(format) + " " + AdMediation::EventName(kind) + (error.empty() ? "" : " (" + error + ")"));
  const FormatState& state = StateOf(format);
  // A copy, so a listener may replace itself while it runs.
  EventListener listener = state.listener;
  if (listener) listener(AdEvent{format, kind, state.adUnitId, std::move(error)});
}

void LocalAdMediation::Note(std::string line) {
  record_.push_back(std::move(line));
  if (record_.size() > RecordLines) record_.pop_front();
}
