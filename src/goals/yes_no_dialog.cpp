/*
 * Wires the buttons by position, first yes and second no; a missing or null entry is skipped and
 * the other still works.
 */
#include "goals/yes_no_dialog.h"

#include "platform/button.h"
#include "presentation/confetti_manager.h"

void YesNoDialog::WireButtons() {
  if (!buttons.empty() && buttons[0] != nullptr) {
    KeepWiring(buttons[0]->onPress.Subscribe([] {
      if (ConfettiManager* confetti = ConfettiManager::Instance()) confetti->Confetti();
    }));
  }
  if (buttons.size() > 1 && buttons[1] != nullptr) {
    KeepWiring(buttons[1]->onPress.Subscribe([this] { CloseDialog(); }));
  }
}
