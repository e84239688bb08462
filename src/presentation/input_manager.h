#pragma once
#include "state/singleton_component.h"

// Whether the finger (or the left mouse button) is down, updated in the frames where it goes down or up.
class InputManager : public SingletonComponent<InputManager> {
 public:
  bool isButtonDown = false;

  void OnButtonDown() { isButtonDown = true; }
  void OnButtonUp() { isButtonDown = false; }

 protected:
  void OnFrame() override;
};
