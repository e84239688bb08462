/*
 * Passes banner requests straight to the mediation service. Show and hide name the view only by
 * its format, so it has to be created first.
 */
#include "services/banner_ad_manager.h"

#include "platform/ad_mediation.h"
#include "platform/engine.h"

void BannerAdManager::InitializeBannerAds() {
  AdMediation& service = engine().ads();
  service.CreateView(AdFormat::Banner, bannerAdUnitId, AdPosition::BottomCenter);
  service.ShowView(AdFormat::Banner);
}

void BannerAdManager::ShowBanner() { engine().ads().ShowView(AdFormat::Banner); }

void BannerAdManager::HideBanner() { engine().ads().HideView(AdFormat::Banner); }
