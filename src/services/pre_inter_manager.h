#pragma once
#include "platform/timer_handle.h"
#include "state/singleton_component.h"

class GameObject;

// The notice that an advertisement follows: AdManager shows it when a moment that asks for one brings an
// interstitial, and it hides itself 2 seconds of game time later (the interstitial comes 1.5 seconds in, over it).
class PreInterManager : public SingletonComponent<PreInterManager> {
 public:
  static constexpr double ShowSeconds = 2.0;

  GameObject* PreInterDialog = nullptr;

  void ShowDialog();
  void HideDialog();

 private:
  TimerHandle hide_;
};
