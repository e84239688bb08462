#include "services/ad_manager.h"

#include <utility>

#include "platform/ad_mediation.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "services/reward_ad_manager.h"

namespace {

void Tagged(const char* line) { Log::Info(std::string(AdManager::LogTag) + " " + line); }

}  // namespace

void AdManager::OnSingletonCreate() { gameObject().KeepAcrossLoads(); }

// The newcomer goes with its whole object: its formats would otherwise take the service's listeners over.
void AdManager::RemoveDuplicate() { gameObject().Destroy(); }

void AdManager::OnStart() {
  crntInsteInterval = InitialInsteInterval;
  if (!engine().device().IsNetworkReachable()) {
    // The service stays unstarted until a connection is found.
    Log::Warning(std::string(LogTag) + " ネットワークに接続されていないので広告を読み込みません");
    return;
  }
  LoadAd();
}

void AdManager::LoadAd() {
  AdMediation& service = engine().ads();
  if (doInitialize) service.Initialize(sdkKey);
  service.SetInitializedListener([] {});
  if (rewardManager != nullptr) {
    rewardManager->InitializeRewardedAds();
  } else {
    Log::Error(Describe() + ": no rewarded format; rewarded videos cannot be shown");
  }
  LoadIsDone = true;
}

void AdManager::OnFrame() {
  if (crntInsteInterval < insteInterval) {
    crntInsteInterval += static_cast<float>(engine().clock().DeltaTime());
  }
}

void AdManager::AddInsteCount(bool isPreInter) {
  ++crntCount;
  if (crntCount < insteCount || crntInsteInterval < insteInterval) return;
  if (isPreInter) {
    announcedInterstitial_ = After(PreInterDelaySeconds, [this] { ShowInterstitial(); });
  } else {
    ShowInterstitial();
  }
  crntCount = 0;
}

// The interstitial format (and the notice that announces one) come with the other ad formats; until then a request
// is counted and logged, and the pause restarts only with a rewarded payout or a fever.
void AdManager::ShowInterstitial() {
  Tagged("ShowInterstitial called.");
  ++interstitialRequests_;
}

void AdManager::ShowRewardedAd(std::function<void()> rewardCallback) {
  Tagged("ShowRewardedAd called.");
  callback = std::move(rewardCallback);
  if (rewardManager != nullptr) rewardManager->ShowRewardedAd();
}

// The rewarded impression is reported to analytics once the game has its analytics manager.
void AdManager::OnRewarded() {
  Tagged("OnRewarded called.");
  if (!callback) return;
  // Taken out first: the payout may ask for the next video, whose callback must survive this one.
  std::function<void()> payout = std::exchange(callback, nullptr);
  payout();
  crntInsteInterval = 0.0F;
}
