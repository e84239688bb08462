/*
 * Offers the sale factor's step from 1 to 2 for gems. Initialize derives visibility from the
 * factor, so a bought figure stays hidden.
 */
#include "market/gold_sabu_button.h"

#include "platform/game_object.h"
#include "platform/text.h"
#include "state/player_parameter.h"
#include "state/saturating_int32.h"

void GoldSabuButton::Initialize() {
  const PlayerParameter* player = Player();
  if (player == nullptr) return;
  gameObject().SetActive(player->multiplySalesValue.Value() == 1);
  currentPrice = Price;
  if (priceText != nullptr) priceText->text = std::to_string(Price);
}

std::string GoldSabuButton::Purchase() {
  MultiplySalesValue();
  return "ゴールデン・サブちゃん\nを購入しました";
}

void GoldSabuButton::MultiplySalesValue() {
  PlayerParameter* player = Player();
  if (player == nullptr) return;
  // The balance is not checked here, so callers must have done it: 100 gems become 10.
  player->gem.SetValue(SaturatingInt32::Add(player->gem.Value(), -Price));
  player->multiplySalesValue.SetValue(2);
}
