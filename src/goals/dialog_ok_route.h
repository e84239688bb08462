#pragma once
#include <functional>
#include <string>

#include "platform/object_handle.h"
#include "platform/subscription.h"

class Button;
class DialogBase;

// One owner's "yes" on a yes/no dialog that other owners may share. The owner holds one of these, registers its
// handler once from its ResistOkButton, and asks through it; a press of the affirmative button then reaches only
// the owner whose question is on screen.
//   void GozaShop::ResistOkButton() {
//     okRoute.Resist(*yesNoDialog, *dialogOkButton, [this] { BuyMat(); yesNoDialog->CloseDialog(); });
//   }
//   okRoute.Ask("ござを追加しますか？");
// The dialog's own wiring of that press (the falling paper) runs whatever the handler does. The route is where
// its subscription points, so it stays where the owner put it (no copies, no moves).
class DialogOkRoute {
 public:
  DialogOkRoute() = default;
  DialogOkRoute(const DialogOkRoute&) = delete;
  DialogOkRoute& operator=(const DialogOkRoute&) = delete;

  void Resist(DialogBase& dialog, Button& okButton, std::function<void()> onYes);
  // SetText with the question, then ShowDialog, on behalf of this owner.
  void Ask(const std::string& question);
  bool IsResisted() const { return dialog_.Get() != nullptr; }

 private:
  ObjectHandle<DialogBase> dialog_;
  Subscription press_;
};
