#pragma once
#include <string>

#include "platform/component.h"

// A puff of smoke where its object stands: a few round clouds that swell, drift outwards and fade, each removed
// when it has faded. Playing again while a puff still hangs adds another; nothing else is kept.
//   smoke.gameObject().SetWorldPosition(tab.WorldPosition());
//   smoke.Play();
class SmokeEffect : public Component {
 public:
  std::string puffSprite = "fx_smoke";
  int puffCount = 6;
  float spread = 60.0F;     // how far the clouds drift out, logical units
  double seconds = 0.45;    // how long a puff lasts

  void Play();
};
