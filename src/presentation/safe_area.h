#pragma once
#include "platform/component.h"

class GameObject;

// Keeps its panel exactly over the screen's safe area (the part not covered by notches or rounded corners).
class SafeArea : public Component {
 public:
  GameObject* rectTransform = nullptr;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};
