/*
 * Sends the button's events for real and simulated pointer input, checking interactability afresh
 * before each one. The check climbs from the button's object through its parents, so one
 * CanvasGroup that forbids input silences every button beneath it.
 */
#include "platform/button.h"

#include "platform/canvas_group.h"
#include "platform/game_object.h"

Button::Button() {
  onPress.SetOwner(*this, "onPress");
  onClick.SetOwner(*this, "onClick");
  onRelease.SetOwner(*this, "onRelease");
}

bool Button::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    if (const auto* group = o->GetComponent<CanvasGroup>(); group != nullptr && !group->interactable) return false;
  }
  return true;
}

void Button::SimulatePress() {
  if (IsInteractable()) onPress.Invoke();
}

void Button::SimulateClick() {
  if (!IsInteractable()) return;
  onPress.Invoke();
  // A press handler may disable the button, so the check is repeated and the later events are
  // dropped.
  if (IsInteractable()) onRelease.Invoke();
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
  if (IsInteractable()) onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}
