#pragma once
#include "platform/component.h"

// Migrates players of the previous version of the app, once: the previous version's save file in the data folder
// marks such a player when it reads through as a regular file (what it holds is not used). They start with 10000 万円, 2000 fingers and the tutorial done,
// and see a notice once.
class CocosUserCheck : public Component {
 public:
  static constexpr const char* PreviousSaveFileName = "jsb.sqlite";

 protected:
  void OnStart() override;
};
