/*
 * Wires up to two buttons by their position in `buttons`, skipping an absent one; the first
 * activates the shop's canvas before the dialog closes.
 */
#include "catalogue/goto_gem_shop_dialog.h"

#include "platform/button.h"
#include "platform/game_object.h"

void GotoGemShopDialog::WireButtons() {
  if (!buttons.empty() && buttons[0] != nullptr) {
    KeepWiring(buttons[0]->onPress.Subscribe([this] {
      if (gemShopCanvas != nullptr) gemShopCanvas->SetActive(true);
      CloseDialog();
    }));
  }
  if (buttons.size() > 1 && buttons[1] != nullptr) {
    KeepWiring(buttons[1]->onPress.Subscribe([this] { CloseDialog(); }));
  }
}
