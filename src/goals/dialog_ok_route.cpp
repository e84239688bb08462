/*
 * Ties one owner's handler to a button that several owners listen to: each press is let through
 * only while the dialog's opener is this route.
 */
#include "goals/dialog_ok_route.h"

#include "goals/dialog_base.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/log.h"

void DialogOkRoute::Resist(DialogBase& dialog, Button& okButton, std::function<void()> onYes) {
  dialog_ = GameObject::HandleOf(&dialog);
  press_ = okButton.onPress.Subscribe([this, handler = std::move(onYes)] {
    DialogBase* asked = dialog_.Get();
    if (asked != nullptr && asked->Opener() == this) handler();
  });
}

void DialogOkRoute::Ask(const std::string& question) {
  DialogBase* dialog = dialog_.Get();
  // Before Resist the handle is empty, so no question appears without a handler.
  if (dialog == nullptr) {
    Log::Error("a question was asked before its owner registered its yes (ResistOkButton): \"" + question + "\"");
    return;
  }
  dialog->SetText(question);
  dialog->ShowDialogFor(this);
}
