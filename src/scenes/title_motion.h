#pragma once
#include <vector>

#include "platform/component.h"

class GameObject;
class Image;

// What keeps the title alive: the sign drops in with a bounce, the start control breathes so the eye finds it,
// the lanterns sway on their rope and the stars twinkle, each at its own pace.
class TitleMotion : public Component {
 public:
  GameObject* sign = nullptr;
  GameObject* startButton = nullptr;
  std::vector<GameObject*> lanterns;
  std::vector<Image*> stars;

 protected:
  void OnStart() override;
};
