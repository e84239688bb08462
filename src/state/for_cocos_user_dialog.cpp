/*
 * Opens the notice by showing the dialog and closes it from the optional OK button.
 */
#include "state/for_cocos_user_dialog.h"

#include "platform/button.h"

void ForCocosUserDialog::Initialize() { ShowDialog(); }

void ForCocosUserDialog::WireButtons() {
  if (okButton != nullptr) KeepWiring(okButton->onPress.Subscribe([this] { CloseDialog(); }));
}
