#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/vec2.h"

class Animator;
class GameObject;

// The collectors' walk on the collection screen: while the animation is not "idle" and runs at a speed above 0,
// each figure walks across its street, bobbing, and comes back in from the left; "idle" stands them still at home.
class CollecterMarch : public Component {
 public:
  Animator* animator = nullptr;
  std::vector<GameObject*> figures;
  float width = 600.0f;          // the street's length the figures walk
  float pixelsPerSecond = 90.0f;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  std::vector<Vec2> home_;
  std::vector<float> walked_;
  float time_ = 0.0f;
};
