#pragma once
#include <string>
#include <vector>

#include "platform/component.h"

// A view that takes a screen to itself: while its object is shown, the named siblings under the same parent are
// hidden, and they come back when it goes. The siblings are looked up by name each time, so none is held past its
// life.
class SiblingCover : public Component {
 public:
  std::vector<std::string> covered;

 protected:
  void OnEnable() override { Show(false); }
  void OnDisable() override { Show(true); }

 private:
  void Show(bool shown);
};
