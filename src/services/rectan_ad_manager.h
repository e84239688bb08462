#pragma once
#include <string>

#include "platform/component.h"

// The medium rectangle in the middle of the screen: created hidden by AdManager::LoadAd, shown only when a screen
// asks for it.
class RectanAdManager : public Component {
 public:
  std::string mrecAdUnitId;

  // Once: creates the rectangle centred on the screen and hides it.
  void InitializeMRecAds();
  void ShowRectangle();
  void HideRectangle();
};
