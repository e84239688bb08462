/*
 * Builds one touchless picture, setting the sprite first because the coin takes its size from it.
 */
#include "scenes/main/coin_template.h"

#include "platform/game_object.h"
#include "platform/image.h"

GameObject& CoinTemplate::Build(GameObject& parent) {
  GameObject& coin = parent.CreateChild("Coin");
  auto& image = coin.AddComponent<Image>();
  image.sprite = "ui_coin";
  image.raycastTarget = false;
  image.SetNativeSize();
  return coin;
}
