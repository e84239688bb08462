#pragma once
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/vec2.h"

class GameObject;

// The coin of a sale: it hops from the mat to the money counter, with the money sound, and the sale's money is
// credited when it lands (`jumpMoneyDuration` seconds later). The coins are children of this object's layer, so
// a shopper that leaves meanwhile takes nothing of its sale with it.
class SaleCoinHop : public Component {
 public:
  std::string coinSprite = "ui_coin";
  GameObject* target = nullptr;  // the money counter's icon
  float jumpPower = 120.0F;
  float jumpMoneyDuration = 0.6F;

  // `landed` runs once, when the coin arrives.
  void Fly(Vec2 worldFrom, std::function<void()> landed);
};
