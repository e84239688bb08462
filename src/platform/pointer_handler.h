#pragma once
#include "platform/component.h"
#include "platform/pointer_event.h"

// A component that reacts to the pointer. The pointer dispatcher sends each kind of event to the nearest handler
// that wants it, from the touched object up through its ancestors.
class PointerHandler : public Component {
 public:
  virtual bool WantsPress() const { return false; }
  virtual bool WantsClick() const { return false; }
  virtual bool WantsHover() const { return false; }
  virtual bool WantsDrag() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};
