#pragma once

class GameObject;

// "itemBoxCell": one background cell of the bag's grid; the bag shows as many as it holds.
class BagCellTemplate {
 public:
  static constexpr const char* Name = "itemBoxCell";
  static GameObject& Build(GameObject& parent);
};
