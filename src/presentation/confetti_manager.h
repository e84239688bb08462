#pragma once
#include <string>

#include "platform/task_handle.h"
#include "platform/timed_task.h"
#include "state/singleton_component.h"

class GameObject;

// The falling-paper celebration of a reward, a review, a "yes" to a question and the all-clear.
//   ConfettiManager::Instance()->Confetti();
// It plays the fanfare, restarts the ribbon's animation and lets fall 50 pieces of paper (copies of the template
// `Kami` under `canvas`), 0.02 s of real time apart, each from a whole-numbered world x from −4 to 4 at this
// object's own height. Showers may overlap; every piece removes itself once it has fallen out of the view.
class ConfettiManager : public SingletonComponent<ConfettiManager> {
 public:
  // The template of one paper piece.
  std::string Kami;
  GameObject* ribbon = nullptr;
  GameObject* canvas = nullptr;
  // Logical units per world unit: the scale of the pieces' start points and of their drift.
  float worldUnit = 40.0F;

  static constexpr int FanfareSe = 4;
  static constexpr int PieceCount = 50;
  static constexpr double PieceGap = 0.02;
  static constexpr int SpreadX = 4;

  void Confetti();
  // How many celebrations were started in this scene.
  int ConfettiCount() const { return confettiCount_; }

 private:
  TimedTask Shower();
  void DropPiece();

  int confettiCount_ = 0;
};
