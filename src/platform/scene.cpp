#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace {
bool RunsBefore(const Component* a, const Component* b) {
  if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
  return false;
}
}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() { DestroyAllNow(); }

GameObject& Scene::CreateRoot(std::string objectName) {
  roots_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
  return *roots_.back();
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->IsDestroyed() || root->name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    return root->Find(path.substr(slash + 1));
  }
  return nullptr;
}

std::size_t Scene::ObjectCount() const {
  std::size_t count = 0;
  std::vector<const GameObject*> stack;
  for (const auto& r : roots_) stack.push_back(r.get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    ++count;
    for (const auto& c : o->children()) stack.push_back(c.get());
  }
  return count;
}

void Scene::Register(Component& component) {
  component.sequence_ = nextSequence_++;
  // Keep the registry ordered: a component goes after every one that runs before or with it.
  auto at = std::upper_bound(components_.begin(), components_.end(), &component,
                             [](const Component* a, const Component* b) { return RunsBefore(a, b); });
  components_.insert(at, &component);
  if (!IsBuilding() && component.gameObject().activeInHierarchy()) {
    Create(component);
    if (component.enabled()) Enable(component);
  }
}

void Scene::SortComponents() {
  std::stable_sort(components_.begin(), components_.end(), [](const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->sequence_ < b->sequence_;
  });
  sortNeeded_ = false;
}

class Scene::Snapshot {
 public:
  explicit Snapshot(Scene& scene) : scene_(scene) {
    if (scene.scratchDepth_ == scene.scratch_.size()) scene.scratch_.emplace_back();
    std::vector<Component*>& taken = scene.scratch_[scene.scratchDepth_++];
    taken.assign(scene.components_.begin(), scene.components_.end());
    list = &taken;
  }
  ~Snapshot() { --scene_.scratchDepth_; }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  std::vector<Component*>* list;

 private:
  Scene& scene_;
};

void Scene::EndBuild() {
  if (buildDepth_ > 0) --buildDepth_;
  if (buildDepth_ == 0) RunCreationSteps();
}

void Scene::RunCreationSteps() {
  if (sortNeeded_) SortComponents();
  const Snapshot snapshot(*this);
  std::vector<Component*> created;
  for (Component* c : *snapshot.list) {
    if (c->created_ || c->destroyRequested_ || !c->gameObject().activeInHierarchy()) continue;
    Create(*c);
    created.push_back(c);
  }
  for (Component* c : created) {
    if (!c->destroyRequested_ && c->enabled_ && c->gameObject().activeInHierarchy()) Enable(*c);
  }
}

void Scene::Create(Component& component) {
  if (component.created_) return;
  component.created_ = true;
  component.Shielded("OnCreate", [&] { component.OnCreate(); });
}

void Scene::Enable(Component& component) {
  if (component.enabledNotified_ || component.destroyRequested_) return;
  component.enabledNotified_ = true;
  component.Shielded("OnEnable", [&] { component.OnEnable(); });
}

void Scene::Disable(Component& component) {
  if (!component.enabledNotified_) return;
  component.enabledNotified_ = false;
  component.Shielded("OnDisable", [&] { component.OnDisable(); });
}

void Scene::ActivateSubtree(GameObject& object) {
  if (IsBuilding()) return;  // the end of the build creates and enables what is active then
  std::vector<Component*> found;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    for (auto& c : o->components_) found.push_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  std::stable_sort(found.begin(), found.end(), RunsBefore);
  for (Component* c : found) {
    if (!c->destroyRequested_) Create(*c);
  }
  for (Component* c : found) {
    if (!c->destroyRequested_ && c->enabled_ && c->gameObject().activeInHierarchy()) Enable(*c);
  }
}

void Scene::DeactivateSubtree(GameObject& object) {
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) Disable(*c);
    for (auto& child : o->children_) {
      if (child->activeSelf()) stack.push_back(child.get());
    }
  }
}

void Scene::RunStartSteps() {
  if (sortNeeded_) SortComponents();
  const Snapshot snapshot(*this);
  for (Component* c : *snapshot.list) {
    if (c->started_ || !c->created_ || c->destroyRequested_ || !c->enabled_) continue;
    if (!c->gameObject().activeInHierarchy()) continue;
    c->started_ = true;
    c->Shielded("OnStart", [c] { c->OnStart(); });
  }
}

void Scene::RunFrameSteps() {
  if (sortNeeded_) SortComponents();
  const Snapshot snapshot(*this);
  for (Component* c : *snapshot.list) {
    if (!c->started_ || c->destroyRequested_ || !c->enabledNotified_) continue;
    c->Shielded("OnFrame", [c] { c->OnFrame(); });
  }
}

void Scene::NotifyPause(bool paused) {
  const Snapshot snapshot(*this);
  for (Component* c : *snapshot.list) {
    if (c->created_ && !c->destroyRequested_) c->Shielded("OnAppPause", [c, paused] { c->OnAppPause(paused); });
  }
}

void Scene::NotifyFocus(bool focused) {
  const Snapshot snapshot(*this);
  for (Component* c : *snapshot.list) {
    if (c->created_ && !c->destroyRequested_) c->Shielded("OnAppFocus", [c, focused] { c->OnAppFocus(focused); });
  }
}

void Scene::NotifyQuit() {
  const Snapshot snapshot(*this);
  for (Component* c : *snapshot.list) {
    if (c->created_ && !c->destroyRequested_) c->Shielded("OnAppQuit", [c] { c->OnAppQuit(); });
  }
}

void Scene::QueueDestroy(GameObject& object) {
  object.MarkDestroyed();
  objectDestroyQueue_.push_back(&object);
}

void Scene::QueueDestroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  componentDestroyQueue_.push_back(&component);
}

void Scene::Retire(Component& component) {
  if (component.retired_) return;
  component.retired_ = true;
  Disable(component);
  if (component.created_) component.Shielded("OnDestroyed", [&] { component.OnDestroyed(); });
  // From here on, handles to it read as empty, though its memory goes only when the queue is done.
  component.lifetime_->alive = false;
  engine_.ReleaseOwner(&component);
  anyRetired_ = true;
}

void Scene::RetireSubtree(GameObject& object) {
  for (auto& child : object.children_) RetireSubtree(*child);
  for (auto& c : object.components_) Retire(*c);
  engine_.ReleaseOwner(&object);
}

void Scene::ProcessDestroyQueue() {
  while (!componentDestroyQueue_.empty() || !objectDestroyQueue_.empty()) {
    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);
    std::vector<GameObject*> objects;
    objects.swap(objectDestroyQueue_);
    std::vector<Component*> retired;
    for (Component* c : components) {
      Retire(*c);
      retired.push_back(c);
    }
    // An object queued twice, or inside a subtree that is also queued, is handled once, by its topmost queued root.
    std::vector<GameObject*> tops;
    for (GameObject* o : objects) {
      bool covered = false;
      for (GameObject* other : objects) {
        if (other != o && o->IsDescendantOf(*other)) covered = true;
      }
      if (!covered && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
    }
    for (GameObject* o : tops) RetireSubtree(*o);
    // Drop retired components from the registry before anything is freed.
    std::erase_if(components_, [](const Component* c) { return c->retired_; });
    for (Component* c : retired) {
      auto& list = c->object_->components_;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* o : tops) {
      auto& list = o->SiblingList();
      std::erase_if(list, [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
    }
  }
}

void Scene::DestroyAllNow() {
  for (auto& root : roots_) {
    if (!root->IsDestroyed()) QueueDestroy(*root);
  }
  ProcessDestroyQueue();
  roots_.clear();
  components_.clear();
}

void Scene::AdoptSubtree(GameObject& object) {
  object.scene_ = this;
  for (auto& c : object.components_) {
    auto at = std::upper_bound(components_.begin(), components_.end(), c.get(),
                               [](const Component* a, const Component* b) { return RunsBefore(a, b); });
    components_.insert(at, c.get());
  }
  for (auto& child : object.children_) AdoptSubtree(*child);
}

void Scene::MoveRootTo(GameObject& root, Scene& target) {
  std::vector<Component*> moving;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) moving.push_back(c.get());
    for (auto& child : o->children_) stack.push_back(child.get());
  }
  std::erase_if(components_, [&moving](Component* c) { return std::find(moving.begin(), moving.end(), c) != moving.end(); });
  target.AdoptSubtree(root);
  auto it = std::find_if(roots_.begin(), roots_.end(), [&root](const auto& p) { return p.get() == &root; });
  if (it != roots_.end()) {
    target.roots_.push_back(std::move(*it));
    roots_.erase(it);
  }
}
