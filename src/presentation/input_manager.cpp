/*
 * Updates the held flag on the pointer's edges; a release re-reads IsDown, which covers a new
 * press within the same frame.
 */
#include "presentation/input_manager.h"

#include "platform/engine.h"

void InputManager::OnFrame() {
  const PointerInput& pointer = engine().pointer();
  if (pointer.WentDownThisFrame()) isButtonDown = true;
  if (pointer.WentUpThisFrame()) isButtonDown = pointer.IsDown();
}
