#pragma once

class GameObject;

// "emptyItemController": the placeholder of a bag cell whose goods were picked up. It shows nothing (the bag's
// background cell shows through) but still takes the pointer, so a finger over it is inside the bag.
class EmptyCellTemplate {
 public:
  static constexpr const char* Name = "emptyItemController";
  // Its object's name: what tells a placeholder from goods.
  static constexpr const char* ObjectName = "emptyItem";
  static GameObject& Build(GameObject& parent);
};
