/*
 * Wires the dialog's two buttons by their position in the list. The first plays a sound, charges
 * the fee, completes the collection through ItemManager and closes; the second goes straight to
 * closing. A button that is absent or null is left unwired.
 */
#include "catalogue/skip_collect_dialog.h"

#include "catalogue/item_manager.h"
#include "platform/button.h"
#include "presentation/sound_manager.h"
#include "state/player_parameter.h"

namespace {

constexpr int kFingersSpentSe = 2;

}  // namespace

void SkipCollectDialog::WireButtons() {
  if (!buttons.empty() && buttons[0] != nullptr) {
    KeepWiring(buttons[0]->onPress.Subscribe([this] {
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kFingersSpentSe);
      ItemManager* items = ItemManager::Instance();
      if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr && items != nullptr) {
        // The cost goes in as a negative amount: a cost of 5 becomes AddGem(-5).
        player->AddGem(-items->skipGemCost);
      }
      if (items != nullptr) items->ToritateCompleted();
      CloseDialog();
    }));
  }
  if (buttons.size() > 1 && buttons[1] != nullptr) {
    KeepWiring(buttons[1]->onPress.Subscribe([this] { CloseDialog(); }));
  }
}
