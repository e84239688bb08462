#pragma once
#include <string>

#include "platform/component.h"

// The banner along the bottom of the screen. It is created once, by AdManager::LoadAd, and only on a device whose
// system language is Japanese; the view loads and refreshes its advertisements by itself.
class BannerAdManager : public Component {
 public:
  std::string bannerAdUnitId;

  // Once: creates the banner at the bottom centre and shows it.
  void InitializeBannerAds();
  void ShowBanner();
  void HideBanner();
};
