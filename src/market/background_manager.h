#pragma once
#include <cstdint>
#include <string>

#include "platform/date_time.h"
#include "platform/timer_handle.h"
#include "state/singleton_component.h"

class ItemDataBase;

// Keeps the last moment the game was seen running ("lastOnAppTime", written every second outside the tutorial and
// whenever the app goes to the background) and, when the game scene starts or the app comes back, works out the
// time away and restores the market: the district, the mats' records and the mats built from them, the waiting
// announcements and the sales tallies, then sells off the mats what half of the time away earned and lets the bag or
// the timed collection catch up. At a start in tutorial mode nothing is restored.
//
//   BackgroundManager::Instance()->LoadElapsedSecond();   // half of the time away, in seconds
//   BackgroundManager::Instance()->Resume();
class BackgroundManager : public SingletonComponent<BackgroundManager> {
 public:
  DateTime lastOnAppTime;
  const ItemDataBase* itemDataBase = nullptr;
  // Credited time away in seconds: half of the real time, never below 0.
  double elapsedSecond = 0.0;

  void SavelastOnAppTime();
  void LoadElapsedSecond();
  void Resume();
  // Purchases earned while away at the current spawn settings: shoppers who would shop, one per interval.
  std::int32_t NumOfPurchased() const;
  // Sells them off the mats' records in mat order, each counted as a sale and into the pending sales announcement;
  // no money is paid here.
  void BuyInBulk();
  // Goods that dropped into the bag while away, up to its free places.
  void GenerateItemsInBulk();

 protected:
  void OnStart() override;
  void OnAppPause(bool paused) override;

 private:
  TimerHandle everySecond_;
  std::string lastOnAppText_;
};
