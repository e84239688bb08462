#pragma once
#include "platform/component.h"
#include "platform/vec2.h"

// The ribbon over a celebration: every time it is shown it drops in from above its place, bounces, hangs for a
// moment and hides itself again, so hiding and re-showing it starts the animation over.
class RibbonMotion : public Component {
 public:
  float dropHeight = 260.0F;  // logical units above its place where the drop starts
  double dropSeconds = 0.45;
  double hangSeconds = 1.6;   // from the end of the drop until it hides

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Vec2 home_;
};
