#pragma once
#include "state/singleton_component.h"

// The first-run tutorial. While its saved progress "tutrialNum" is below 3 the rest of the game runs in tutorial
// mode: counters restart, stored goods are not loaded, no shopper comes and nothing is settled for the time away.
class TutrialManager : public SingletonComponent<TutrialManager> {
 public:
  bool isTutrial() const;
};
