#pragma once
#include "platform/vec2.h"

class GameObject;

// "AreaButton": one district of the selection view: its picture ("Picture"), name ("Name") and collection time
// ("Time") on a light card, locked ("Lock": dimmed, a padlock over the picture, not pressable) until the district is opened.
class AreaButtonTemplate {
 public:
  static constexpr const char* Name = "AreaButton";
  static constexpr Vec2 Size{165, 125};
  static GameObject& Build(GameObject& parent);
};
