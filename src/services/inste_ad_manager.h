#pragma once
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/timer_handle.h"

struct AdEvent;

// The full-screen interstitial of the mediation service, driven by AdManager. It keeps one advertisement loaded: a
// failed load is tried again after 2, 4, 8 … seconds of game time, and the next one is loaded as soon as one is
// used up. When the player closes one, AdManager's minimum pause starts again.
class InsteAdManager : public Component {
 public:
  std::string interstitialAdUnitId;
  std::int32_t retryAttempt = 0;
  // From a show until the next load starts (the close, or a failure to display).
  bool IsDisplayed = false;

  // Once, from AdManager::LoadAd: listens to the format's events and loads the first advertisement.
  void InitializeInterstitialAds();
  void LoadInterstitial();
  // Shows the loaded advertisement; without one it logs and does nothing.
  void ShowInterstitial();

 protected:
  void OnDestroyed() override;

 private:
  void OnAdEvent(const AdEvent& event);

  TimerHandle retry_;
  bool listening_ = false;
};
