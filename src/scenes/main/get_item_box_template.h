#pragma once
#include "platform/vec2.h"

class GameObject;

// One result box of a timed collection: a tile with the goods' picture and the units that came back.
class GetItemBoxTemplate {
 public:
  static constexpr const char* Name = "GetItemBox";
  static constexpr Vec2 Size{150, 150};
  static GameObject& Build(GameObject& parent);
};
