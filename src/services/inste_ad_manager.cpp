/*
 * Keeps an interstitial loaded by reacting to the mediation service's events. Starting up
 * registers the listener and loads once; from then on a failed load, a failed display or a close
 * each leads to the next load. Showing is a separate request that works only while an
 * advertisement is ready.
 */
#include "services/inste_ad_manager.h"

#include "platform/ad_mediation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"
#include "services/ad_retry.h"

void InsteAdManager::InitializeInterstitialAds() {
  Log::Info("InitializeInterstitialAds!");
  engine().ads().SetEventListener(AdFormat::Interstitial, [this](const AdEvent& event) { OnAdEvent(event); });
  // Tells OnDestroyed that there is a listener to take back.
  listening_ = true;
  LoadInterstitial();
}

void InsteAdManager::LoadInterstitial() {
  IsDisplayed = false;
  engine().ads().Load(AdFormat::Interstitial, interstitialAdUnitId);
}

void InsteAdManager::ShowInterstitial() {
  AdMediation& service = engine().ads();
  if (!service.IsReady(AdFormat::Interstitial)) {
    Log::Info("読み込めてません！");
    return;
  }
  service.Show(AdFormat::Interstitial);
  IsDisplayed = true;
  // The impression is reported on the request to show, not on the Displayed event.
  if (AnalyticsManager* analytics = AnalyticsManager::Instance(); analytics != nullptr) analytics->logInterImp();
}

void InsteAdManager::OnAdEvent(const AdEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded:
      retryAttempt = 0;
      return;
    case AdEventKind::LoadFailed:
      // Counted before the delay is worked out, so the first failure waits 2 seconds and not 1.
      ++retryAttempt;
      retry_ = After(AdRetry::DelaySeconds(retryAttempt), [this] { LoadInterstitial(); });
      return;
    case AdEventKind::DisplayFailed:
      LoadInterstitial();
      return;
    case AdEventKind::Hidden:
      LoadInterstitial();
      // Only a close sets this back to zero; a failure to display loads again and leaves the pause
      // as it was.
      if (AdManager* ads = AdManager::Instance(); ads != nullptr) ads->crntInsteInterval = 0.0F;
      return;
    case AdEventKind::Displayed:
    case AdEventKind::Clicked:
    case AdEventKind::RewardReceived:
      return;
  }
}

// The service keeps its listener until told otherwise; one that outlived this component would call into nothing.
void InsteAdManager::OnDestroyed() {
  if (listening_) engine().ads().SetEventListener(AdFormat::Interstitial, nullptr);
  listening_ = false;
}
