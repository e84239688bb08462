/*
 * Replaces the base dialog's animated close with an immediate hide, and wires only the first
 * button, when there is one.
 */
#include "goals/dia_get_panel.h"

#include "platform/button.h"
#include "platform/game_object.h"
#include "presentation/sound_manager.h"

void DiaGetPanel::CloseDialog() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(0);
  gameObject().SetActive(false);
}

void DiaGetPanel::WireButtons() {
  if (!buttons.empty() && buttons[0] != nullptr) {
    KeepWiring(buttons[0]->onPress.Subscribe([this] { CloseDialog(); }));
  }
}
