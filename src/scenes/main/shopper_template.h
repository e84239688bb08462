#pragma once
#include "platform/vec2.h"

class GameObject;

// "shopper": one walking shopper. Its figure (child "Figure", the part that turns left or right) holds the body
// ("Body"), the face badge ("Face") above its shoulder and the token it carries ("Token"); the shopper
// catalogue's three pictures go onto those, in that order. It takes no touches: the mats behind it stay tappable.
class ShopperTemplate {
 public:
  static constexpr const char* Name = "shopper";
  static constexpr Vec2 Size{140, 180};
  static GameObject& Build(GameObject& parent);
};
