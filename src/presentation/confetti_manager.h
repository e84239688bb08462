#pragma once
#include "state/singleton_component.h"

// The falling-paper celebration of a reward, a review, a "yes" to a question and the all-clear.
//   ConfettiManager::Instance()->Confetti();
// For now the celebration is heard, not seen: Confetti plays the fanfare, and the ribbon and the shower of paper
// pieces arrive with the game's other effects.
class ConfettiManager : public SingletonComponent<ConfettiManager> {
 public:
  void Confetti();
  // How many celebrations were started in this scene.
  int ConfettiCount() const { return confettiCount_; }

 private:
  int confettiCount_ = 0;
};
