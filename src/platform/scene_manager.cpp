/*
 * Keeps one active and one persistent scene, and replaces the active one by running a registered
 * builder. LoadScene only notes a name; ProcessPendingLoad later hands it to LoadSceneNow, which
 * moves kept roots to the persistent scene, destroys the old scene, builds the new one and then
 * tells the listeners.
 */
#include "platform/scene_manager.h"

#include "platform/log.h"

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "Persistent")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("シーンが登録されていません: " + name);
    return;
  }
  // A second request before the load replaces this one.
  pending_ = name;
}

void SceneManager::ProcessPendingLoad() {
  if (!pending_) return;
  const std::string name = *pending_;
  // Cleared before loading, so a request made by the builder or a sceneLoaded listener stays for
  // the next call.
  pending_.reset();
  LoadSceneNow(name);
}

void SceneManager::LoadSceneNow(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("シーンが登録されていません: " + name);
    return;
  }
  if (active_) {
    // Collected first, because MoveRootTo erases from the roots list being walked here.
    std::vector<GameObject*> kept;
    for (const auto& root : active_->roots()) {
      if (root->keptAcrossLoads() && !root->IsDestroyed()) kept.push_back(root.get());
    }
    for (GameObject* root : kept) active_->MoveRootTo(*root, *persistent_);
    active_->DestroyAllNow();
    active_.reset();
  }
  active_ = std::make_unique<Scene>(engine_, name);
  {
    // Closing this scope runs the waiting creation steps, so they come before sceneLoaded.
    SceneBuildScope build(*active_);
    it->second(*active_);
  }
  sceneLoaded.Invoke(*active_, LoadSceneMode::Single);
}

GameObject* SceneManager::FindObject(const std::string& path) const {
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) return nullptr;
  const std::string sceneName = path.substr(0, slash);
  const std::string rest = path.substr(slash + 1);
  if (active_ && active_->name() == sceneName) return active_->Find(rest);
  if (persistent_->name() == sceneName) return persistent_->Find(rest);
  return nullptr;
}

void SceneManager::ForEachScene(const std::function<void(Scene&)>& fn) const {
  if (active_) fn(*active_);
  fn(*persistent_);
}

void SceneManager::UnloadAll() {
  if (active_) {
    active_->DestroyAllNow();
    active_.reset();
  }
  if (persistent_) persistent_->DestroyAllNow();
}
