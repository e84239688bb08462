#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/subscription.h"
#include "platform/timer_handle.h"
#include "state/singleton_component.h"

class BannerAdManager;
class InsteAdManager;
class NoInternetPnlCtrl;
class RectanAdManager;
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
// starts at -1). A moment that asks for a notice first shows PreInterManager's notice for 2 seconds and requests
// the interstitial 1.5 seconds in.
//
// Rewarded videos go through `rewardManager`; the stored callback runs when the service reports the payout, and a
// video closed early pays nothing and leaves the callback stored until the next request replaces it. A callback
// belongs to the scene that asked for it: loading another scene drops it, so a late payout reaches nothing.
//
// Without a network connection the service is not started and `noInternetPnl` blocks the game; the connection is
// looked at again every `internetInterval` seconds.
class AdManager : public SingletonComponent<AdManager> {
 public:
  static constexpr const char* LogTag = "[AdManager]";
  // Seconds between the advance notice and the interstitial it announces.
  static constexpr double PreInterDelaySeconds = 1.5;
  // The timer's value at start: above any pause, so the first interstitial is not held back.
  static constexpr float InitialInsteInterval = 30.0F;

  bool doInitialize = true;
  BannerAdManager* bannerManager = nullptr;
  RectanAdManager* rectanManager = nullptr;
  InsteAdManager* insteManager = nullptr;
  RewardAdManager* rewardManager = nullptr;
  std::int32_t insteCount = 1;
  std::int32_t crntCount = -1;
  float insteInterval = 20.0F;
  float crntInsteInterval = 0.0F;
  float internetInterval = 3.0F;
  float crntInternetInterval = 0.0F;
  NoInternetPnlCtrl* noInternetPnl = nullptr;
  bool LoadIsDone = false;
  std::function<void()> callback;
  // The service's key (a setting of the publisher account, never in code, never logged).
  std::string sdkKey;

  void AddInsteCount(bool isPreInter);
  void ShowRewardedAd(std::function<void()> rewardCallback);
  // The rewarded format heard that the player earned the reward.
  void OnRewarded();
  void ShowBanner();
  void HideBanner();
  void ShowRectangle();
  void HideRectangle();
  void resetInsteTimer() { crntInsteInterval = 0.0F; }
  void LoadAd();

  // The remote "ad_interval" as the remote configuration gives it (text). A plain non-negative decimal number of
  // seconds becomes `insteInterval`; anything else (empty, a sign, letters, an exponent) is refused with a log line
  // and the pause stays as it was. Returns whether it was taken.
  bool ApplyRemoteInsteInterval(std::string_view text);
  static std::optional<float> ParseInterval(std::string_view text);

  // How many interstitials were requested in this run (for tests and the dump).
  int InterstitialRequests() const { return interstitialRequests_; }
  // Whether an announced interstitial is waiting for its moment.
  bool InterstitialAnnounced() const { return announcedInterstitial_.Pending(); }

 protected:
  void OnSingletonCreate() override;
  void RemoveDuplicate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAppFocus(bool focused) override;

 private:
  void ShowInterstitial();
  void CheckInternet();

  TimerHandle announcedInterstitial_;
  Subscription sceneLoads_;
  int interstitialRequests_ = 0;
};
