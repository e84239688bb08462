/*
 * Walks each figure along a wrapping street from its recorded home position, and puts it back
 * there while the animator is idle.
 */
#include "presentation/collecter_march.h"

#include <cmath>
#include <cstddef>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"

void CollecterMarch::OnStart() {
  home_.clear();
  for (GameObject* figure : figures) home_.push_back(figure != nullptr ? figure->localPosition : Vec2{});
  walked_.assign(figures.size(), 0.0f);
}

void CollecterMarch::OnFrame() {
  if (animator == nullptr) return;
  const bool idle = animator->GetBool("idle");
  const float step = static_cast<float>(engine().clock().DeltaTime()) * animator->speed;
  time_ += step;
  for (std::size_t i = 0; i < figures.size() && i < home_.size(); ++i) {
    GameObject* figure = figures[i];
    if (figure == nullptr) continue;
    if (idle) {
      walked_[i] = 0.0f;
      figure->localPosition = home_[i];
      continue;
    }
    walked_[i] = std::fmod(walked_[i] + step * pixelsPerSecond, width);
    // Shifting by half the width makes the wrap run from the left edge: with width 600, home 250
    // and 100 walked, 650 wraps to 50 and gives x = -250.
    const float x = std::fmod(home_[i].x + width / 2 + walked_[i], width) - width / 2;
    const float bob = std::fabs(std::sin(time_ * 8.0f + static_cast<float>(i))) * 10.0f;
    figure->localPosition = {x, home_[i].y + bob};
  }
}
