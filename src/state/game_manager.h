#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"

class Text;

// The debug speed switch: every press selects the next factor of `gameSpeed` for game time.
class GameManager : public Component {
 public:
  std::int32_t gameSpeedIndex = 0;
  std::vector<std::int32_t> gameSpeed{1};
  Text* gameSpeedText = nullptr;

  void ChangeGameSpeed();
};
