#pragma once
#include <vector>

#include "platform/component.h"

class Canvas;

// Draws a shopper among the lines of mats as if the market had depth: the mats of a line nearer the street carry
// a drawing layer of their own (sorting order 1, 2, … from the back), and a shopper whose feet are below a line's
// lower edge stands in front of that line and is drawn over it; otherwise it is drawn behind it. So a shopper on its
// way to a back-line mat passes behind the front line, and one standing at a front-line mat overlaps that mat's
// edge, not the line behind it.
class ShopperDepth : public Component {
 public:
  Canvas* canvas = nullptr;
  // From the shopper's position (its head, where it stops) down to its feet, in its parent's units.
  float footDrop = 0.0F;

  // The sorting order for feet at height `feet` (the parent's space) among lines whose lower edges are `lineBases`
  // with orders `lineOrders`: the highest order of a line the feet are below, 0 when behind every such line.
  static int OrderAt(float feet, const std::vector<float>& lineBases, const std::vector<int>& lineOrders);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Apply();

  std::vector<float> lineBases_;
  std::vector<int> lineOrders_;
};
