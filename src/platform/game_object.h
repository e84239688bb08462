#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/affine2.h"
#include "platform/component.h"
#include "platform/object_handle.h"
#include "platform/rect.h"
#include "platform/vec2.h"

class Scene;

// One node of a scene: a name, an active flag, a parent, ordered children, a transform and a layout rectangle, and
// the components it owns.
//
// Layout follows the usual anchored-rectangle rules: the anchors are fractions of the parent's rectangle; when both
// anchors coincide the object has the fixed size `sizeDelta`, otherwise it stretches between them by the parent's size
// plus `sizeDelta`. `localPosition` is the offset of the object's pivot from the anchors' reference point. Scene
// roots lay out against the logical screen (origin bottom-left, y upwards).
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "child/grandchild" names relative to this object (empty path: this object).
  GameObject* Find(std::string_view relativePath) const;
  GameObject* FindChild(std::string_view childName) const;
  // Scene name, then every object's name from the root, separated by "/".
  std::string Path() const;

  // Active flags. Deactivating an object hides and pauses its whole subtree.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  Scene& scene() const { return *scene_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t index) const { return *children_[index]; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& CreateChild(std::string childName);
  // Moves this object under `newParent` (nullptr: a scene root) at `index` (-1: last), keeping its local values.
  void SetParent(GameObject* newParent, int index = -1);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsDescendantOf(const GameObject& ancestor) const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->IsDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
      if (auto* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* c = GetComponent<T>()) return c;
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (auto* c = child->GetComponentInChildren<T>(includeInactive)) return c;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_) {
      if (c->IsDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destroys this object and its subtree at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyRequested_; }
  ObjectHandle<GameObject> Handle() { return {this, lifetime_}; }
  std::weak_ptr<const ObjectLifetime> Lifetime() const { return lifetime_; }
  // Empties when the component is destroyed, whether alone or with this object.
  template <class T>
  static ObjectHandle<T> HandleOf(T* component) {
    if (component == nullptr) return {};
    return {component, static_cast<const Component*>(component)->lifetime_};
  }

  // Survives scene loads (moved to the persistent scene by the scene manager).
  void KeepAcrossLoads();
  bool keptAcrossLoads() const { return keepAcrossLoads_; }

  // Transform and layout.
  Vec2 localPosition;
  Vec2 localScale{1.0f, 1.0f};
  float localRotation = 0.0f;  // degrees, counter-clockwise
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};

  // Stretches the object over its whole parent.
  void StretchToParent();
  // Anchors the object at one point of its parent (0..1 each axis) with a fixed size.
  void AnchorAt(Vec2 anchor, Vec2 size, Vec2 position = {});

  // The object's own rectangle in its local space (the pivot at the origin).
  Rect LocalRect() const { return LocalRectIn(ParentRect()); }
  // The same, given the parent's rectangle (walks that visit parents first pass it down instead of recomputing it).
  Rect LocalRectIn(const Rect& parentRect) const;
  Affine2 LocalToParentIn(const Rect& parentRect) const;
  Vec2 Size() const { Rect r = LocalRect(); return {r.width, r.height}; }
  // Maps between this object's local space and its parent's space, and the world (logical screen, y upwards).
  Affine2 LocalToParent() const { return LocalToParentIn(ParentRect()); }
  Affine2 LocalToWorld() const;
  Vec2 WorldPosition() const { return LocalToWorld().Apply({0.0f, 0.0f}); }
  void SetWorldPosition(Vec2 world);
  Vec2 ParentToLocal(Vec2 parentPoint) const;
  // The world-space bounds of the object's rectangle.
  Rect WorldRect() const;

 private:
  friend class Scene;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  Rect ParentRect() const;
  void MarkDestroyed();
  std::vector<std::unique_ptr<GameObject>>& SiblingList();

  Scene* scene_;
  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<ObjectLifetime> lifetime_ = std::make_shared<ObjectLifetime>();
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool keepAcrossLoads_ = false;
};
