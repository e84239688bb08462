#pragma once

#include "platform/component.h"

class GameObject;

// The mission panel's choice of buttons: a request not yet cleared offers "give" and "not now"; a replay of a
// cleared episode offers only the cleared button.
class MissionDialog : public Component {
 public:
  GameObject* okButton = nullptr;
  GameObject* closeButton = nullptr;
  GameObject* clearedButton = nullptr;

  void ShowButtons(bool isCleared);
};
