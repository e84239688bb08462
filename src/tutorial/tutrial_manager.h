#pragma once
#include "state/singleton_component.h"

class ForCocosUserDialog;

// The first-run tutorial. While its saved progress "tutrialNum" is below 3 the rest of the game runs in tutorial
// mode: counters restart, stored goods are not loaded, no shopper comes and nothing is settled for the time away.
// Its start also puts up the notice for a player moved over from the previous version, once per installation.
class TutrialManager : public SingletonComponent<TutrialManager> {
 public:
  // A shopper has finished a stop at a mat since the scene started (set by every stop, sale or not).
  bool isSold = false;
  ForCocosUserDialog* forCocosUserDialog = nullptr;

  // Read from the store at every call: the lessons move it on while the game runs.
  int tutrialNum() const;
  bool isTutrial() const;

 protected:
  void OnStart() override;
};
