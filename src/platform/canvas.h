#pragma once
#include <string>

#include "platform/component.h"

// Groups a subtree for drawing. Canvases are drawn by sorting layer ("Behind", "Default", "Forward"), then by
// `sortingOrder`, then in hierarchy order; a canvas nested in another draws inside it unless it overrides sorting.
class Canvas : public Component {
 public:
  Canvas() { SetDrawRole(DrawRole::Canvas); }
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;

  // Rank of a sorting layer name: lower draws first. Unknown names count as "Default".
  static int LayerRank(const std::string& layer);
};
