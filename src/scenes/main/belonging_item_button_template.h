#pragma once
#include "platform/vec2.h"

class GameObject;

// "BelongingItemButton": one entry of the belongings panel, the whole card being the tap that lays the goods on
// the mat: the goods' picture on the left ("Picture"), the name above ("Name"), the price per unit ("Price") and
// the sales-goal progress ("Goal") below it, the units held on the right ("Count").
class BelongingItemButtonTemplate {
 public:
  static constexpr const char* Name = "BelongingItemButton";
  static constexpr Vec2 Size{670, 130};
  static GameObject& Build(GameObject& parent);
};
