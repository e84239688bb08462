#include "state/scene_controller.h"

#include "platform/engine.h"
#include "state/save_store.h"

void SceneController::LoadTitleScene() {
  // The title scene is not owned by this component: the switch happens even though this scene goes away.
  engine().timers().After(1.0, [] {
    if (Engine* e = Engine::Current()) e->scenes().LoadScene("Title");
  });
}

void SceneController::LoadMainScene() { engine().scenes().LoadScene("Main"); }

void SceneController::SceneLoaded(Scene&, LoadSceneMode) {}

void SceneController::OnStart() {
  sceneLoadedSubscription_ =
      engine().scenes().sceneLoaded.Subscribe([this](Scene& scene, LoadSceneMode mode) { SceneLoaded(scene, mode); });
  if (SaveStore::GetInt("tutrialNum", 0) == 0) SaveStore::DeleteAll();
}
