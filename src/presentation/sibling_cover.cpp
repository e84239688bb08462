/*
 * Switches the listed siblings on or off; `shown` speaks of them, not of the cover, and a name
 * that is not found is skipped.
 */
#include "presentation/sibling_cover.h"

#include "platform/game_object.h"

void SiblingCover::Show(bool shown) {
  GameObject* parent = gameObject().parent();
  if (parent == nullptr || gameObject().IsDestroyed()) return;
  for (const std::string& name : covered) {
    if (GameObject* sibling = parent->FindChild(name); sibling != nullptr) sibling->SetActive(shown);
  }
}
