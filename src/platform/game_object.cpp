/*
 * Keeps the scene tree and places its objects. Ownership runs downwards, parents holding their
 * children and the scene its roots, while `parent_` points back up; moving an object moves its
 * owning pointer between those lists. The scene is told of an activity change only when the
 * effective state changes, and Destroy merely queues the object with it. Layout starts from the
 * screen or the parent's rectangle and goes through LocalRectIn and LocalToParentIn, which
 * LocalToWorld chains for the world-space methods.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/engine.h"

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

// The body runs before the members are destroyed, so the lifetime already reads as ended while
// components and children go.
GameObject::~GameObject() { lifetime_->alive = false; }

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    // An object waiting for its destruction is passed over, so a replacement of the same name is
    // found at once. Among equal names the first sibling wins.
    if (!child->destroyRequested_ && child->name_ == childName) return child.get();
  }
  return nullptr;
}

// Takes one name per round: "a/b" looks for "a" here, then "b" under it. A missing step ends the
// walk with nullptr, and a trailing slash is ignored.
GameObject* GameObject::Find(std::string_view relativePath) const {
  const GameObject* current = this;
  while (!relativePath.empty() && current != nullptr) {
    const std::size_t slash = relativePath.find('/');
    const std::string_view head = relativePath.substr(0, slash);
    current = current->FindChild(head);
    relativePath = slash == std::string_view::npos ? std::string_view() : relativePath.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) path = o->name_ + "/" + path;
  return scene_->name() + "/" + path;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy();
  activeSelf_ = active;
  // Under an inactive parent the effective state stays off either way, so only the flag changes;
  // it counts once the parent is activated. The flag is set before the scene is called, so
  // activeInHierarchy already gives the new answer there.
  if (!parentActive || destroyRequested_) return;
  if (active) {
    scene_->ActivateSubtree(*this);
  } else {
    scene_->DeactivateSubtree(*this);
  }
}

GameObject& GameObject::CreateChild(std::string childName) {
  auto child = std::make_unique<GameObject>(*scene_, std::move(childName));
  child->parent_ = this;
  GameObject& ref = *child;
  children_.push_back(std::move(child));
  return ref;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
  return parent_ != nullptr ? parent_->children_ : scene_->RootList();
}

void GameObject::SetParent(GameObject* newParent, int index) {
  // Moving an object under itself or its own descendant would close a loop, and every walk up
  // `parent_` would then run forever.
  if (newParent == this || (newParent != nullptr && newParent->IsDescendantOf(*this))) return;
  const bool wasActive = activeInHierarchy();
  // Fetched before `parent_` changes, because SiblingList chooses the list by the current parent.
  auto& oldList = SiblingList();
  auto it = std::find_if(oldList.begin(), oldList.end(), [this](const auto& p) { return p.get() == this; });
  if (it == oldList.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  oldList.erase(it);
  if (newParent != nullptr && newParent->scene_ != scene_) scene_->MoveRootTo(*this, *newParent->scene_);
  parent_ = newParent;
  auto& newList = SiblingList();
  // The index counts after the removal: in [A, B, C], moving A to 1 under the same parent gives
  // [B, A, C]. A negative or too large index means last.
  if (index < 0 || index > static_cast<int>(newList.size())) {
    newList.push_back(std::move(self));
  } else {
    newList.insert(newList.begin() + index, std::move(self));
  }
  const bool nowActive = activeInHierarchy();
  // Compares effective states, so moving between two active parents sends no activation or
  // deactivation.
  if (wasActive != nowActive && !destroyRequested_) {
    if (nowActive) {
      scene_->ActivateSubtree(*this);
    } else {
      scene_->DeactivateSubtree(*this);
    }
  }
}

int GameObject::SiblingIndex() const {
  const auto& list = const_cast<GameObject*>(this)->SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  const int current = SiblingIndex();
  // Not in its list, so there is no owning pointer to move.
  if (current < 0) return;
  std::unique_ptr<GameObject> self = std::move(list[static_cast<std::size_t>(current)]);
  list.erase(list.begin() + current);
  if (index < 0 || index > static_cast<int>(list.size())) {
    list.push_back(std::move(self));
  } else {
    list.insert(list.begin() + index, std::move(self));
  }
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set and the component stored before the scene hears of it, so registration sees
  // it in place. `ref` stays valid because moving the unique_ptr does not move the component.
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  scene_->Register(ref);
}

void GameObject::Destroy() {
  if (destroyRequested_) return;
  scene_->QueueDestroy(*this);
}

// Flags the whole subtree with its components, so lookups such as FindChild and GetComponent skip
// them while they still exist.
void GameObject::MarkDestroyed() {
  destroyRequested_ = true;
  for (auto& c : components_) c->destroyRequested_ = true;
  for (auto& child : children_) child->MarkDestroyed();
}

void GameObject::KeepAcrossLoads() {
  // The flag goes on the root, so asking from a child keeps the entire tree it belongs to.
  GameObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  root->keepAcrossLoads_ = true;
}

// With full anchors and no extra size or offset, the unscaled, unrotated rectangle covers the
// parent's exactly, whatever the pivot. Scale and rotation are left alone.
void GameObject::StretchToParent() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  localPosition = {0.0f, 0.0f};
}

void GameObject::AnchorAt(Vec2 anchor, Vec2 size, Vec2 position) {
  anchorMin = anchor;
  anchorMax = anchor;
  sizeDelta = size;
  localPosition = position;
}

Rect GameObject::ParentRect() const {
  if (parent_ != nullptr) return parent_->LocalRect();
  const Vec2 screen = scene_->engine().screen().Size();
  return {0.0f, 0.0f, screen.x, screen.y};
}

Rect GameObject::LocalRectIn(const Rect& parentRect) const {
  // Anchors 0 to 1 in a parent 200 wide with `sizeDelta.x` of -20 give a width of 180; a pivot of
  // 0.5 then puts the left edge at -90.
  const Vec2 size{sizeDelta.x + (anchorMax.x - anchorMin.x) * parentRect.width,
                  sizeDelta.y + (anchorMax.y - anchorMin.y) * parentRect.height};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2 GameObject::LocalToParentIn(const Rect& parentRect) const {
  const Vec2 anchorLow{parentRect.x + anchorMin.x * parentRect.width, parentRect.y + anchorMin.y * parentRect.height};
  const Vec2 anchorHigh{parentRect.x + anchorMax.x * parentRect.width, parentRect.y + anchorMax.y * parentRect.height};
  // The pivot also picks the point between the anchors. For a parent from -100 to 100 and anchors
  // 0.25 and 0.75, the anchors lie at -50 and 50, so pivot 0.5 gives 0 and pivot 0 gives -50.
  const Vec2 reference{anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot.x,
                       anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot.y};
  return Affine2::FromTRS(reference + localPosition, localRotation, localScale);
}

Affine2 GameObject::LocalToWorld() const {
  // Root first, so that each rectangle is computed once from its parent's.
  const GameObject* chain[64];
  std::size_t depth = 0;
  for (const GameObject* o = this; o != nullptr && depth < 64; o = o->parent_) chain[depth++] = o;
  const Vec2 screen = scene_->engine().screen().Size();
  Rect parentRect{0.0f, 0.0f, screen.x, screen.y};
  if (chain[depth - 1]->parent_ != nullptr) parentRect = chain[depth - 1]->ParentRect();
  Affine2 m;
  for (std::size_t i = depth; i-- > 0;) {
    // The matrix needs the parent's rectangle, so `parentRect` moves on to this object's own only
    // afterwards, ready for its child.
    m = m * chain[i]->LocalToParentIn(parentRect);
    parentRect = chain[i]->LocalRectIn(parentRect);
  }
  return m;
}

Vec2 GameObject::ParentToLocal(Vec2 parentPoint) const { return LocalToParent().Inverse().Apply(parentPoint); }

void GameObject::SetWorldPosition(Vec2 world) {
  const Affine2 parentToWorld = parent_ != nullptr ? parent_->LocalToWorld() : Affine2{};
  const Vec2 inParent = parentToWorld.Inverse().Apply(world);
  const Vec2 currentPivot = LocalToParent().Apply({0.0f, 0.0f});
  // Shifts by the difference in parent space, so the anchors need no undoing: a pivot at 30 with
  // its target at 50 adds 20.
  localPosition += inParent - currentPivot;
}

Rect GameObject::WorldRect() const {
  const Affine2 m = LocalToWorld();
  const Rect r = LocalRect();
  // Rotation can make any corner the outermost, so all four are mapped. A square of side 100
  // turned by 45 degrees has bounds about 141 wide.
  const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                           m.Apply({r.xMax(), r.yMax()})};
  Vec2 lo = corners[0];
  Vec2 hi = corners[0];
  for (const Vec2& p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
