#pragma once
#include <string>

#include "platform/component.h"

// Groups a subtree for drawing. Canvases are drawn by sorting layer ("Behind", "Default", "Forward"), then by
// `sortingOrder`, then in hierarchy order; a canvas nested in another draws inside it unless it overrides sorting.
// A canvas switched off (SetEnabled(false)) draws nothing of its subtree and lets no touch reach it, while the
// objects in it stay active and go on with their frames: a screen out of view keeps working behind the others.
class Canvas : public Component {
 public:
  Canvas() { SetDrawRole(DrawRole::Canvas); }
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;

  // Rank of a sorting layer name: lower draws first. Unknown names count as "Default".
  static int LayerRank(const std::string& layer);
  // Whether `object` is on screen: active in the hierarchy, and no canvas on it or above it switched off.
  static bool Drawn(const GameObject& object);
};
