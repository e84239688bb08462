#include "services/reward_ad_button.h"

#include <cstdio>

#include "platform/button.h"
#include "platform/device_clock.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/timed_task.h"
#include "platform/wait.h"
#include "services/gift_box.h"
#include "state/save_store.h"
#include "state/saved_date_time.h"

namespace {

// A resting picture is drawn faded.
constexpr Color kRestingTint = Color::FromHex(0xFFFFFF, 0.55F);
// The one-second steps of the rest land a frame's rounding past the whole second; a remainder this small is not
// a second of its own.
constexpr std::int64_t kTickTolerance = DateTime::TicksPerSecond / 100;

}  // namespace

// The default is read here because GiftBox derives from this class and its header already includes
// this one.
RewardAdButton::RewardAdButton() : initialAdGetRemainingTime(GiftBox::nextTime) {}

void RewardAdButton::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void RewardAdButton::StartCountdown(const std::string& buttonName) {
  lastTapTime = engine().deviceClock().Now();
  SaveStore::SetString(buttonName, SavedDateTime::ToBinaryText(lastTapTime));
  CowntDown(buttonName);
}

TaskHandle RewardAdButton::CowntDown(const std::string& buttonName) {
  // Ends the earlier task first; otherwise its end would switch the button to ready in the middle
  // of the new rest.
  resting_.Stop();
  resting_ = StartTask(Rest(buttonName));
  return resting_;
}

TimedTask RewardAdButton::Rest(std::string buttonName) {
  SetResting(true);
  const DateTime now = engine().deviceClock().Now();
  // Never used: the rest is already over.
  lastTapTime = SaveStore::HasKey(buttonName)
                    ? SavedDateTime::FromBinaryText(SaveStore::GetString(buttonName), now)
                    : now.AddSeconds(-static_cast<double>(initialAdGetRemainingTime));
  ShowRemaining(buttonName);
  while (adGetRemainingTime >= 1) {
    co_await Wait::RealSeconds(1.0);
    ShowRemaining(buttonName);
  }
  SetResting(false);
}

void RewardAdButton::ShowRemaining(const std::string& buttonName) {
  const DateTime now = engine().deviceClock().Now();
  if (lastTapTime > now) {
    // Kept as the new moment of use: read again at the next start, the old one would start the whole rest over.
    Log::Info(gameObject().name() + ": the last use lies ahead of the clock (" + lastTapTime.ToDisplayText() +
              "); resting from now");
    lastTapTime = now;
    SaveStore::SetString(buttonName, SavedDateTime::ToBinaryText(lastTapTime));
  }
  const std::int64_t left =
      lastTapTime.Ticks() + initialAdGetRemainingTime * DateTime::TicksPerSecond - now.Ticks() - kTickTolerance;
  adGetRemainingTime = left > 0 ? (left + DateTime::TicksPerSecond - 1) / DateTime::TicksPerSecond : 0;
  if (countDownText != nullptr) countDownText->text = RemainingText(adGetRemainingTime);
}

void RewardAdButton::SetResting(bool resting) {
  if (rewardAdButton != nullptr) rewardAdButton->interactable = !resting;
  if (countDownText != nullptr) countDownText->gameObject().SetActive(resting);
  if (readyCaption != nullptr) readyCaption->SetActive(!resting);
  if (image != nullptr) image->color = resting ? kRestingTint : Color::White();
  if (!resting) adGetRemainingTime = 0;
}

std::string RewardAdButton::RemainingText(std::int64_t seconds) {
  // Whole hours are cut off: 3725 seconds leave 125 and give "02:05". Both numbers stay below 60,
  // so the text fits the buffer.
  const std::int64_t shown = seconds > 0 ? seconds % 3600 : 0;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(shown / 60), static_cast<int>(shown % 60));
  return text;
}
