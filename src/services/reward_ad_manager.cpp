/*
 * Keeps a rewarded video loaded and passes its payout on to AdManager. Starting up registers the
 * listener and loads the first video; after that the service's events drive each further load,
 * while showing is a separate request that needs a ready video.
 */
#include "services/reward_ad_manager.h"

#include "platform/ad_mediation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/ad_manager.h"
#include "services/ad_retry.h"

void RewardAdManager::InitializeRewardedAds() {
  Log::Info("InitializeRewardedAds!");
  engine().ads().SetEventListener(AdFormat::Rewarded, [this](const AdEvent& event) { OnAdEvent(event); });
  // Tells OnDestroyed that there is a listener to take back.
  listening_ = true;
  LoadRewardedAd();
}

void RewardAdManager::LoadRewardedAd() { engine().ads().Load(AdFormat::Rewarded, rewardedAdUnitId); }

void RewardAdManager::ShowRewardedAd() {
  AdMediation& service = engine().ads();
  if (!service.IsReady(AdFormat::Rewarded)) {
    Log::Info("読み込めてません！");
    return;
  }
  service.Show(AdFormat::Rewarded);
  Log::Info("広告表示！");
}

void RewardAdManager::OnAdEvent(const AdEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded:
      retryAttempt = 0;
      return;
    case AdEventKind::LoadFailed:
      ++retryAttempt;
      // Three failures in a row wait 2, 4 and then 8 seconds; one successful load brings the next
      // wait back to 2.
      retry_ = After(AdRetry::DelaySeconds(retryAttempt), [this] { LoadRewardedAd(); });
      return;
    case AdEventKind::DisplayFailed:
    case AdEventKind::Hidden:
      LoadRewardedAd();
      return;
    case AdEventKind::RewardReceived:
      // The payout hangs on this event alone, so a video that is closed without it only leads to
      // the next load.
      if (AdManager* ads = AdManager::Instance(); ads != nullptr) ads->OnRewarded();
      return;
    case AdEventKind::Displayed:
    case AdEventKind::Clicked:
      return;
  }
}

// The service keeps its listener until told otherwise; one that outlived this component would call into nothing.
void RewardAdManager::OnDestroyed() {
  if (listening_) engine().ads().SetEventListener(AdFormat::Rewarded, nullptr);
  listening_ = false;
}
