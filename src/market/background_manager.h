#pragma once
#include "platform/date_time.h"
#include "platform/timer_handle.h"
#include "state/singleton_component.h"

class ItemDataBase;

// Keeps the last moment the game was seen running ("lastOnAppTime", written every second outside the tutorial and
// whenever the app goes to the background) and, when the game scene starts or the app comes back, works out the
// time away and restores the market: the district, the mats' records and the mats built from them, the waiting
// announcements and the sales tallies. At a start in tutorial mode nothing is restored.
//
//   BackgroundManager::Instance()->LoadElapsedSecond();   // half of the time away, in seconds
//   BackgroundManager::Instance()->Resume();
class BackgroundManager : public SingletonComponent<BackgroundManager> {
 public:
  DateTime lastOnAppTime;
  const ItemDataBase* itemDataBase = nullptr;
  // Credited time away in seconds: half of the real time, or 0.
  double elapsedSecond = 0.0;

  void SavelastOnAppTime();
  void LoadElapsedSecond();
  void Resume();

 protected:
  void OnStart() override;
  void OnAppPause(bool paused) override;

 private:
  TimerHandle firstSave_;
  TimerHandle everySecond_;
};
