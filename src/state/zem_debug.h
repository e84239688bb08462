#pragma once
#include "platform/component.h"

// Debug reset: a fresh player for whom the tutorial counts as finished.
class ZemDebug : public Component {
 public:
  void CanPlayAllStages();
};
