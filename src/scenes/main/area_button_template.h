#pragma once
#include "platform/vec2.h"

class GameObject;

// "AreaButton": one district of the selection view, a portrait card: its picture ("Picture") at the top, its name
// ("Name") under it and its collection time ("Time") along the bottom, locked ("Lock": dimmed, a padlock over the picture, not pressable) until the district is opened.
class AreaButtonTemplate {
 public:
  static constexpr const char* Name = "AreaButton";
  static constexpr Vec2 Size{160, 175};
  static GameObject& Build(GameObject& parent);
};
