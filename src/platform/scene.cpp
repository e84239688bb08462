#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace {
bool RunsBefore(const Component* a, const Component* b) {
  if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
  return false;
}
}  // namespace

// The registry's own order: execution order, then order of addition.
bool Scene::ComesFirst(const Component* a, const Component* b) {
  if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
  return a->sequence_ < b->sequence_;
}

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
  if (IsBuilding()) createPending_.push_back(&component);
  if (!IsBuilding() && component.gameObject().activeInHierarchy()) {
    Create(component);
    if (component.enabled()) Enable(component);
  }
}

void Scene::SortComponents() {
  std::stable_sort(components_.begin(), components_.end(), ComesFirst);
  startPendingSorted_ = false;
  frameListSorted_ = false;
  sortNeeded_ = false;
}

class Scene::Snapshot {
 public:
  explicit Snapshot(Scene& scene) : Snapshot(scene, scene.components_) {}
  Snapshot(Scene& scene, const std::vector<Component*>& from) : scene_(scene) {
    if (scene.scratchDepth_ == scene.scratch_.size()) scene.scratch_.emplace_back();
    std::vector<Component*>& taken = scene.scratch_[scene.scratchDepth_++];
    taken.assign(from.begin(), from.end());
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

// Only what was added or shown while a build was open can be waiting for its creation step; everything else was
// created as it was added or shown. A build opened inside a creation step (a template copied by OnCreate) walks the
// same waiting list, so what the outer walk has not reached yet is created first, in registry order.
void Scene::RunCreationSteps() {
  if (sortNeeded_) SortComponents();
  if (createPending_.empty()) return;
  const Snapshot snapshot(*this, createPending_);
  std::sort(snapshot.list->begin(), snapshot.list->end(), ComesFirst);
  ++creationWalkDepth_;
  std::vector<Component*> created;
  for (Component* c : *snapshot.list) {
    if (c->created_ || c->destroyRequested_ || !c->gameObject().activeInHierarchy()) continue;
    Create(*c);
    created.push_back(c);
  }
  for (Component* c : created) {
    if (!c->destroyRequested_ && c->enabled_ && c->gameObject().activeInHierarchy()) Enable(*c);
  }
  --creationWalkDepth_;
  // What is still not created is hidden; showing it later creates it (ActivateSubtree).
  if (creationWalkDepth_ == 0) createPending_.clear();
}

void Scene::Create(Component& component) {
  if (component.created_) return;
  component.created_ = true;
  component.Shielded("OnCreate", [&] { component.OnCreate(); });
}

void Scene::Enable(Component& component) {
  if (component.enabledNotified_ || component.destroyRequested_) return;
  component.enabledNotified_ = true;
  if (!component.started_) AddStartPending(component);
  component.Shielded("OnEnable", [&] { component.OnEnable(); });
}

void Scene::Disable(Component& component) {
  if (!component.enabledNotified_) return;
  component.enabledNotified_ = false;
  component.Shielded("OnDisable", [&] { component.OnDisable(); });
}

void Scene::ActivateSubtree(GameObject& object) {
  std::vector<Component*> found;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    for (auto& c : o->components_) found.push_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  // The end of the build creates and enables what is active then; a build opened by one of the creation steps
  // below sees the rest of them waiting too.
  for (Component* c : found) {
    if (!c->created_) createPending_.push_back(c);
  }
  if (IsBuilding()) return;
  std::stable_sort(found.begin(), found.end(), RunsBefore);
  for (Component* c : found) {
    if (!c->destroyRequested_) Create(*c);
  }
  for (Component* c : found) {
    if (!c->destroyRequested_ && c->enabled_ && c->gameObject().activeInHierarchy()) Enable(*c);
  }
  if (creationWalkDepth_ == 0) {
    std::erase_if(createPending_, [](const Component* c) { return c->created_ || c->destroyRequested_; });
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

// A component waits here from the moment it is first enabled and shown until its start step, so a steady frame looks
// at nothing. The walk goes in registry order; one shown by another's start step joins at its place in that order
// and starts in the same walk when its place is still ahead, as long as it was added before the walk began.
void Scene::AddStartPending(Component& component) {
  if (startWalking_) {
    if (!startPendingSorted_) {
      startPending_.push_back(&component);
      return;
    }
    const auto at = std::upper_bound(startPending_.begin(), startPending_.end(), &component, ComesFirst);
    if (static_cast<std::size_t>(at - startPending_.begin()) <= startWalkAt_) ++startWalkAt_;
    startPending_.insert(at, &component);
    return;
  }
  if (!startPending_.empty() && ComesFirst(&component, startPending_.back())) startPendingSorted_ = false;
  startPending_.push_back(&component);
}

void Scene::RunStartSteps() {
  if (sortNeeded_) SortComponents();
  if (startPending_.empty()) return;
  if (!startPendingSorted_) {
    std::sort(startPending_.begin(), startPending_.end(), ComesFirst);
    startPendingSorted_ = true;
  }
  const std::uint64_t addedBefore = nextSequence_;
  startWalking_ = true;
  for (startWalkAt_ = 0; startWalkAt_ < startPending_.size(); ++startWalkAt_) {
    Component* c = startPending_[startWalkAt_];
    if (c->started_ || !c->created_ || c->destroyRequested_ || !c->enabled_ || c->sequence_ >= addedBefore) continue;
    if (!c->gameObject().activeInHierarchy()) continue;
    c->started_ = true;
    AddFrameStep(*c);
    c->Shielded("OnStart", [c] { c->OnStart(); });
  }
  startWalking_ = false;
  // Those hidden or disabled in the meantime come back when they are enabled and shown again.
  std::erase_if(startPending_,
                [](const Component* c) { return c->started_ || c->destroyRequested_ || !c->enabledNotified_; });
}

void Scene::AddFrameStep(Component& component) {
  if (!frameList_.empty() && ComesFirst(&component, frameList_.back())) frameListSorted_ = false;
  frameList_.push_back(&component);
}

// Only started components that have a frame step of their own are walked; one without lands once in
// Component::OnFrame, which marks it, and is left out from then on.
void Scene::RunFrameSteps() {
  if (sortNeeded_) SortComponents();
  if (frameList_.empty()) return;
  if (!frameListSorted_) {
    std::sort(frameList_.begin(), frameList_.end(), ComesFirst);
    frameListSorted_ = true;
  }
  bool anyWithout = false;
  const Snapshot snapshot(*this, frameList_);
  for (Component* c : *snapshot.list) {
    if (!c->started_ || c->destroyRequested_ || !c->enabledNotified_) continue;
    c->Shielded("OnFrame", [c] { c->OnFrame(); });
    anyWithout = anyWithout || c->noFrameStep_;
  }
  if (anyWithout) std::erase_if(frameList_, [](const Component* c) { return c->noFrameStep_; });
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
    // Queuing marks the whole subtree, so an object whose parent is marked lies inside a queued one.
    std::vector<GameObject*> tops;
    for (GameObject* o : objects) {
      const bool covered = o->parent_ != nullptr && o->parent_->destroyRequested_;
      if (!covered && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
    }
    for (GameObject* o : tops) RetireSubtree(*o);
    // Drop retired components from the registry before anything is freed.
    const auto isRetired = [](const Component* c) { return c->retired_; };
    std::erase_if(components_, isRetired);
    std::erase_if(startPending_, isRetired);
    std::erase_if(frameList_, isRetired);
    std::erase_if(createPending_, isRetired);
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
  createPending_.clear();
  startPending_.clear();
  frameList_.clear();
}

void Scene::AdoptSubtree(GameObject& object) {
  object.scene_ = this;
  for (auto& c : object.components_) {
    // Added here now: it goes after everything of its execution order, as a new component would.
    c->sequence_ = nextSequence_++;
    auto at = std::upper_bound(components_.begin(), components_.end(), c.get(),
                               [](const Component* a, const Component* b) { return RunsBefore(a, b); });
    components_.insert(at, c.get());
    if (c->started_) {
      AddFrameStep(*c);
    } else if (c->enabledNotified_) {
      AddStartPending(*c);
    }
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
  const auto isMoving = [&moving](Component* c) { return std::find(moving.begin(), moving.end(), c) != moving.end(); };
  std::erase_if(components_, isMoving);
  std::erase_if(startPending_, isMoving);
  std::erase_if(frameList_, isMoving);
  std::erase_if(createPending_, isMoving);
  target.AdoptSubtree(root);
  auto it = std::find_if(roots_.begin(), roots_.end(), [&root](const auto& p) { return p.get() == &root; });
  if (it != roots_.end()) {
    target.roots_.push_back(std::move(*it));
    roots_.erase(it);
  }
}
