/*
 * Creates a coin for each call, so several can fly at once, each with its own callback.
 */
#include "market/sale_coin_hop.h"

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/object_tweens.h"
#include "presentation/sound_manager.h"

void SaleCoinHop::Fly(Vec2 worldFrom, std::function<void()> landed) {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(1);
  GameObject& coin = gameObject().CreateChild("Coin");
  auto& image = coin.AddComponent<Image>();
  image.sprite = coinSprite;
  image.SetNativeSize();
  coin.SetWorldPosition(worldFrom);
  // The target's position is read once at take-off; without a target the coin hops on the spot.
  const Vec2 to = target != nullptr ? target->WorldPosition() : worldFrom;
  // The callback refers to the coin directly, so nothing else may destroy it in flight.
  ObjectTweens::Jump(coin, to, jumpPower, 1, jumpMoneyDuration).OnComplete([&coin, landed = std::move(landed)] {
    landed();
    coin.Destroy();
  });
}
