#pragma once
#include "platform/vec2.h"

class GameObject;

// "ShopCard": one offer of the upgrade shop, a card that is its own button (the whole card takes the tap): the
// offer's picture ("Icon"), its name ("Name") and what it does ("Caption") on the left, and on the right its price
// on a plate ("Price/Text") beside the currency it is paid in ("Price/Currency"). The shop builder sets the texts,
// pictures and plate, and adds the offer's component.
class ShopCardTemplate {
 public:
  static constexpr const char* Name = "ShopCard";
  static constexpr Vec2 Size{680, 116};
  static GameObject& Build(GameObject& parent);
};
