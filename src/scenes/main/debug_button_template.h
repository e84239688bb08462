#pragma once
#include "platform/vec2.h"

class GameObject;

// "DebugButton": a light secondary button with a centred caption (child "Label"), as the debug row uses three of.
// A copy has an empty caption and stands in the middle of its parent; the panel names, captions and places it.
class DebugButtonTemplate {
 public:
  static constexpr const char* Name = "DebugButton";
  static constexpr Vec2 Size{200, 90};
  static GameObject& Build(GameObject& parent);
};
