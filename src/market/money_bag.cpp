/*
 * Pays out a sum based on the district prices and starts the rest that follows. A press runs
 * Collect, which fixes the sum at once, launches the coins and leaves the crediting to a timer.
 */
#include "market/money_bag.h"

#include <algorithm>
#include <string>

#include "market/new_area_item_button.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "presentation/effect_manager.h"
#include "state/player_parameter.h"

void MoneyBag::OnCreate() {
  if (rewardAdButton != nullptr) {
    press_ = rewardAdButton->onPress.Subscribe([this] {
      if (rewardAdButton->interactable) Collect();
    });
  }
  // Uses the name under which Collect starts the rest, so that a rest begun before a restart goes
  // on.
  CowntDown(ButtonName);
}

std::int32_t MoneyBag::AddValue(std::int32_t openedPlaceNum) const {
  if (_newAreaItemButton == nullptr || _newAreaItemButton->priceList.empty()) return 0;
  const auto& prices = _newAreaItemButton->priceList;
  // With the default prices, 1 open district gives 120 / 5 = 24, and 16 clamp to index 15 and give
  // 220000. The check for an empty list above keeps the upper bound from being -1, which clamp
  // does not allow.
  const std::int32_t index = std::clamp(openedPlaceNum, 0, LastPriceIndex());
  return prices[static_cast<std::size_t>(index)] / 5;
}

std::int32_t MoneyBag::LastPriceIndex() const {
  return _newAreaItemButton != nullptr ? static_cast<std::int32_t>(_newAreaItemButton->priceList.size()) - 1 : 0;
}

void MoneyBag::Collect() {
  StartCountdown(ButtonName);
  PlayerParameter* player = PlayerParameter::Instance();
  if (player == nullptr) return;
  Log::Info("placeIndex" + std::to_string(std::min(player->openedPlaceNum.Value(), LastPriceIndex())));
  const std::int32_t addValue = AddValue(player->openedPlaceNum.Value());
  double flight = 0.0;
  if (EffectManager* effects = EffectManager::Instance(); effects != nullptr) {
    if (GameObject* counter = EffectManager::MoneyCounter(); counter != nullptr) {
      effects->BonusJump(gameObject(), *counter);
    }
    flight = effects->jumpMoneyDuration;
  }
  After(
      flight + CreditDelayAfterFlight,
      [addValue] {
        // The player is looked up again when the timer fires, because the instance may have gone
        // since the press.
        if (PlayerParameter* credited = PlayerParameter::Instance(); credited != nullptr) credited->AddMoney(addValue);
      },
      TimeBase::Real);
}
