#pragma once
#include <cstdint>

#include "platform/subscription.h"
#include "services/reward_ad_button.h"

class NewAreaItemButton;

// The money bag in the market: free money, then a rest. It gives a fifth of the next district's price in the
// upgrade shop (the last price once every district is open), times the sales multiplier; the coins fly from the
// bag to the money counter and the money arrives after them, `jumpMoneyDuration` + 0.5 seconds of real time after
// the press. The rest starts at the press and is stored, so it goes on across restarts.
class MoneyBag : public RewardAdButton {
 public:
  static constexpr const char* ButtonName = "MoneyBag";
  // Seconds the money waits after the coins' flight.
  static constexpr double CreditDelayAfterFlight = 0.5;

  NewAreaItemButton* _newAreaItemButton = nullptr;

  // The bag's sum before the sales multiplier, for `openedPlaceNum` districts open.
  std::int32_t AddValue(std::int32_t openedPlaceNum) const;

 protected:
  void OnCreate() override;

 private:
  void Collect();
  std::int32_t LastPriceIndex() const;

  Subscription press_;
};
