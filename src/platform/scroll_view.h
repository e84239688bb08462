#pragma once
#include "platform/event.h"
#include "platform/pointer_handler.h"
#include "platform/vec2.h"

class GameObject;

// A list that the pointer drags. Its `content` child moves inside the view's rectangle (which clips what is drawn)
// and stops at the edges. Subclasses hear the start and end of a drag after the view's own handling.
class ScrollView : public PointerHandler {
 public:
  ScrollView() {
    SetDrawRole(DrawRole::ScrollView);
    onBeginDrag.SetOwner(*this, "onBeginDrag");
    onEndDrag.SetOwner(*this, "onEndDrag");
  }
  GameObject* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  Event<> onBeginDrag;
  Event<> onEndDrag;

  bool dragging() const { return dragging_; }
  // 0 at the start (top or left) and 1 at the end of the scroll range.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Moves the content by a world-space delta, as a drag does, clamped to the range.
  void ScrollBy(Vec2 delta);

  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

 protected:
  virtual void AfterBeginDrag() {}
  virtual void AfterEndDrag() {}

 private:
  Vec2 Range() const;
  void Clamp();
  bool dragging_ = false;
};
