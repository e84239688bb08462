#pragma once
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/subscription.h"
#include "platform/timer_handle.h"

struct AdEvent;

// The rewarded-video format of the mediation service, driven by AdManager. It keeps one video loaded: a failed
// load is tried again after 2, 4, 8 … seconds of game time, and a new one is loaded as soon as one is used up
// (closed, or failed to display). The payout goes to AdManager::OnRewarded.
class RewardAdManager : public Component {
 public:
  std::string rewardedAdUnitId;
  std::int32_t retryAttempt = 0;

  // Once, from AdManager::LoadAd: listens to the format's events and loads the first video.
  void InitializeRewardedAds();
  void LoadRewardedAd();
  // Shows the loaded video; without one it logs and does nothing.
  void ShowRewardedAd();

 protected:
  void OnDestroyed() override;

 private:
  void OnAdEvent(const AdEvent& event);

  TimerHandle retry_;
  bool listening_ = false;
};
