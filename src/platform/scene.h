#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"

class Engine;

// A loaded scene: its root objects, and the lifecycle bookkeeping of every component in it.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }

  GameObject& CreateRoot(std::string objectName);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // "root/child/grandchild".
  GameObject* Find(std::string_view path) const;

  // The first live component of type T in this scene (inactive objects included: a manager on a hidden panel is
  // still the manager).
  template <class T>
  T* Find() const {
    for (Component* c : components_) {
      if (c->IsDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(c)) return typed;
    }
    return nullptr;
  }
  template <class T>
  void FindAll(std::vector<T*>& out) const {
    for (Component* c : components_) {
      if (c->IsDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(c)) out.push_back(typed);
    }
  }

  // While a build is open (a scene description or a template being built), creation steps wait, so that fields
  // wired after AddComponent are in place when OnCreate runs. Builds nest.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool IsBuilding() const { return buildDepth_ > 0; }

  // Frame phases, called by the engine.
  void RunStartSteps();
  void RunFrameSteps();
  void ProcessDestroyQueue();
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();
  // Destroys every object at once (scene unload), with the usual notifications.
  void DestroyAllNow();

  std::size_t ComponentCount() const { return components_.size(); }
  std::size_t ObjectCount() const;

  // Moves a root object (and its subtree) from this scene into `target`.
  void MoveRootTo(GameObject& root, Scene& target);

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void ActivateSubtree(GameObject& object);
  void DeactivateSubtree(GameObject& object);
  void Create(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  void Retire(Component& component);
  void RetireSubtree(GameObject& object);
  void RunCreationSteps();
  void AddStartPending(Component& component);
  void AddFrameStep(Component& component);
  void SortComponents();
  static bool ComesFirst(const Component* a, const Component* b);
  void AdoptSubtree(GameObject& object);
  std::vector<std::unique_ptr<GameObject>>& RootList() { return roots_; }

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // sorted by (executionOrder, sequence)
  // Snapshots of the component list that the steps walk, one per nesting level: a step that makes a copy of a
  // template runs the copy's creation steps inside its own walk. Kept and reused, so a steady frame allocates none.
  class Snapshot;
  std::deque<std::vector<Component*>> scratch_;
  std::size_t scratchDepth_ = 0;
  // What the steps look at, so that a frame costs what runs in it rather than what the scene holds (kept in
  // registry order; see RunCreationSteps, RunStartSteps, RunFrameSteps).
  std::vector<Component*> createPending_;  // added or shown during a build, maybe not created yet
  int creationWalkDepth_ = 0;
  std::vector<Component*> startPending_;  // enabled and shown, maybe not started yet
  bool startPendingSorted_ = true;
  bool startWalking_ = false;
  std::size_t startWalkAt_ = 0;
  std::vector<Component*> frameList_;  // started, with a frame step as far as is known
  bool frameListSorted_ = true;
  std::vector<GameObject*> objectDestroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::uint64_t nextSequence_ = 1;
  int buildDepth_ = 0;
  bool sortNeeded_ = false;
  bool anyRetired_ = false;
};

// Holds a scene's build open for the life of a scope.
class SceneBuildScope {
 public:
  explicit SceneBuildScope(Scene& scene) : scene_(scene) { scene_.BeginBuild(); }
  ~SceneBuildScope() { scene_.EndBuild(); }
  SceneBuildScope(const SceneBuildScope&) = delete;
  SceneBuildScope& operator=(const SceneBuildScope&) = delete;

 private:
  Scene& scene_;
};
