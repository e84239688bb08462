#pragma once
#include "platform/vec2.h"

class GameObject;

// "SaleBox": one selling mat: the straw mat (its whole face is the tap area) with the count of its goods in the
// lower right corner (child "Count"); the goods' picture, when there are goods, is placed beneath the count. An
// empty mat shows an invitation to fill it instead ("EmptyHint": a plus sign "Plus" over the caption "Caption",
// whose wording the market gives).
class MatTemplate {
 public:
  static constexpr const char* Name = "SaleBox";
  static constexpr Vec2 Size{210, 130};
  static GameObject& Build(GameObject& parent);
};
