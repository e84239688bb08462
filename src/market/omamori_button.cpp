/*
 * Sells the charm for gems and derives the offer's visibility from whether the player has it.
 */
#include "market/omamori_button.h"

#include "platform/game_object.h"
#include "platform/text.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"

void OmamoriButton::Initialize() {
  const PlayerParameter* player = Player();
  if (player == nullptr) return;
  gameObject().SetActive(!player->hasLuckyItem.Value());
  currentPrice = Price;
  if (priceText != nullptr) priceText->text = std::to_string(Price);
}

std::string OmamoriButton::Purchase() {
  BuyOmamori();
  return "開運のお守り\nを購入しました";
}

void OmamoriButton::BuyOmamori() {
  PlayerParameter* player = Player();
  if (player == nullptr) return;
  // Nothing here checks the balance or prior ownership, so both must hold before the call; 90 gems
  // become 0.
  player->gem.SetValue(SaturatingInt32::Add(player->gem.Value(), -Price));
  player->GetLuckyItem();
}
