#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/timer_handle.h"
#include "state/singleton_component.h"

class RewardAdManager;

// The one place that decides when an advertisement is shown. It lives for the whole app: the first one made keeps
// its object across scene loads, and one that a later scene brings along removes its whole object (the formats on
// it included), so the service hears one owner per format.
//
//   AdManager::Instance()->AddInsteCount(true);               // a moment that may bring an interstitial
//   AdManager::Instance()->ShowRewardedAd([] { Pay(); });      // Pay runs only if the video pays out
//
// Interstitials: every qualifying moment counts; once `insteCount` have been counted and at least `insteInterval`
// seconds of game time have passed since the last interstitial closed (or a rewarded payout, or a fever start),
// one is requested and the count starts again. The first moment after launch never counts as enough (the count
// starts at -1).
//
// Rewarded videos go through `rewardManager`; the stored callback runs when the service reports the payout, and a
// video closed early pays nothing and leaves the callback stored until the next request replaces it.
class AdManager : public SingletonComponent<AdManager> {
 public:
  static constexpr const char* LogTag = "[AdManager]";
  // Seconds between the advance notice and the interstitial it announces.
  static constexpr double PreInterDelaySeconds = 1.5;
  // The timer's value at start: above any pause, so the first interstitial is not held back.
  static constexpr float InitialInsteInterval = 30.0F;

  bool doInitialize = true;
  RewardAdManager* rewardManager = nullptr;
  std::int32_t insteCount = 1;
  std::int32_t crntCount = -1;
  float insteInterval = 20.0F;
  float crntInsteInterval = 0.0F;
  float internetInterval = 3.0F;
  float crntInternetInterval = 0.0F;
  bool LoadIsDone = false;
  std::function<void()> callback;
  // The service's key (a setting of the publisher account, never in code).
  std::string sdkKey;

  void AddInsteCount(bool isPreInter);
  void ShowRewardedAd(std::function<void()> rewardCallback);
  // The rewarded format heard that the player earned the reward.
  void OnRewarded();
  void resetInsteTimer() { crntInsteInterval = 0.0F; }
  void LoadAd();

  // How many interstitials were requested in this run (for tests and the dump).
  int InterstitialRequests() const { return interstitialRequests_; }

 protected:
  void OnSingletonCreate() override;
  void RemoveDuplicate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowInterstitial();

  TimerHandle announcedInterstitial_;
  int interstitialRequests_ = 0;
};
