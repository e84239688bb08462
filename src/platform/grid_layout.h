#pragma once
#include "platform/component.h"
#include "platform/vec2.h"

// Arranges the active children in rows of `columns` cells, left to right and top to bottom, from the top-left of
// the object's rectangle. With `resizeToFit` the object's height grows to hold every row (for scrolled content).
class GridLayout : public Component {
 public:
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{0.0f, 0.0f};
  Vec2 padding{0.0f, 0.0f};  // left, top
  int columns = 1;
  bool resizeToFit = false;

  // Places the children now (it also runs every frame while active).
  void Arrange();

 protected:
  void OnFrame() override { Arrange(); }
  void OnEnable() override { Arrange(); }
};
