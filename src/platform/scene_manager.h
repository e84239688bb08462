#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/event.h"
#include "platform/scene.h"

enum class LoadSceneMode { Single };

using SceneBuilder = std::function<void(Scene&)>;

// Loads scenes by name from registered builders. A load replaces the active scene at the end of the frame;
// objects kept across loads live on in the persistent scene.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }

  // Asks for `name` to replace the active scene at the end of the current frame.
  void LoadScene(const std::string& name);
  // Performs a requested load now (the engine calls this at the end of each frame).
  void ProcessPendingLoad();
  // Loads at once, outside any frame (start-up, tests).
  void LoadSceneNow(const std::string& name);

  Scene* ActiveScene() const { return active_.get(); }
  Scene& PersistentScene() { return *persistent_; }
  const std::optional<std::string>& PendingLoad() const { return pending_; }

  // Every completed load, with the new scene.
  Event<Scene&, LoadSceneMode> sceneLoaded;

  template <class T>
  T* Find() const {
    if (active_) {
      if (T* found = active_->Find<T>()) return found;
    }
    return persistent_->Find<T>();
  }
  // "Scene/root/child": the scene's name first.
  GameObject* FindObject(const std::string& path) const;

  // Calls `fn` for every loaded scene (active first, then persistent).
  void ForEachScene(const std::function<void(Scene&)>& fn) const;

  // Destroys every scene (app end).
  void UnloadAll();

 private:
  Engine& engine_;
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<std::string> pending_;
};
