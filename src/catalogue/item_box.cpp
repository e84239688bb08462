/*
 * Switches the bag's grid each frame to match the finger; without an `InputManager` the finger
 * counts as up.
 */
#include "catalogue/item_box.h"

#include "platform/grid_layout.h"
#include "presentation/input_manager.h"

void ItemBox::OnFrame() {
  if (gridLayoutGroup == nullptr) return;
  const InputManager* input = InputManager::Instance();
  const bool fingerDown = input != nullptr && input->isButtonDown;
  gridLayoutGroup->SetEnabled(!fingerDown);
}
