#pragma once
#include "platform/vec2.h"

class GameObject;

// "itemController": one unit of goods as a picture (child "Picture"), a bag cell or the stack on a mat. The
// picture keeps its own size and is scaled to the cell; whoever places a copy names it and sets its goods.
class ItemCellTemplate {
 public:
  static constexpr const char* Name = "itemController";
  static constexpr float PictureScale = 0.45f;  // the goods' 128-unit pictures in a bag cell
  static GameObject& Build(GameObject& parent);
};
