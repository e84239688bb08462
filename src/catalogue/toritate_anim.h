#pragma once
#include <vector>

#include "platform/subscription.h"
#include "platform/component.h"

class Animator;
class GameObject;

// The collectors going out on a timed collection: one figure per collector the player has, walking while the
// countdown runs ("idle" off, trigger "toritate") and standing once it ends ("idle" on). The motion stands still
// while the collection tab is out of view.
//   anim.Initialize();         // a countdown began
//   anim.StopToritateAnim();   // the result is in
class ToritateAnim : public Component {
 public:
  std::vector<GameObject*> collecters;
  Animator* anim = nullptr;

  void Initialize();
  void SetCollecter();
  void StartToritateAnim();
  void StopToritateAnim();
  void PauseAnim();
  void ResumeAnime();
  void PlaySe(int num);

 private:
  Subscription tabWatch_;
};
