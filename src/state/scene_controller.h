#pragma once
#include "platform/component.h"
#include "platform/scene_manager.h"
#include "platform/subscription.h"

// Switches between the title and the game scene, and wipes the settings store when the tutorial has never been
// started ("tutrialNum" 0) before anything else reads it.
class SceneController : public Component {
 public:
  // Returns at once; the title scene loads one second later.
  void LoadTitleScene();
  void LoadMainScene();
  void SceneLoaded(Scene& nextScene, LoadSceneMode mode);

 protected:
  void OnStart() override;

 private:
  Subscription sceneLoadedSubscription_;
};
