#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/subscription.h"

class Animator;
class Button;
class CanvasGroup;
class Text;

// Base of every modal window: a row of buttons (the first affirmative, the second negative), one body text and an
// animator that owns the open and close motions. Hidden until ShowDialog (or an owner's Initialize) shows it.
//   dialog.SetText("お金が足りません");
//   dialog.ShowDialog();       // pops open
//   dialog.CloseDialog();      // tap sound, "shrink"; hidden (Inactivate or NextQueue) when the shrink ends
// Without wiring of its own every button closes the dialog; a kind with its own wiring overrides WireButtons,
// which runs once, when the dialog is first shown (its creation, not its start: a press in the frame after the
// opening comes before the start steps and must already find the buttons wired). Buttons act on the press.
//
// From the moment its close begins a dialog takes no more presses, although it stays on screen until the shrink
// has ended: a second press would otherwise repeat whatever the first one did (a skip, a fever or a purchase
// charged twice, an announcement dequeued twice).
class DialogBase : public Component {
 public:
  std::vector<Button*> buttons;
  Text* dialogText = nullptr;
  Animator* animator = nullptr;

  static constexpr const char* ShrinkTrigger = "shrink";

  void ShowDialog();
  void SetText(const std::string& setText);
  virtual void CloseDialog();
  // Hides the window: the end of a plain dialog's close.
  void Inactivate();
  // Hides the window, then shows the next waiting announcement: the end of a queued dialog's close.
  void NextQueue();

  bool IsClosing() const { return closing_; }

  // Shows the dialog on behalf of `opener` (an owner's token, see DialogOkRoute): a dialog shared by several
  // owners hands its affirmative press to the one that opened it. ShowDialog alone opens it for nobody.
  void ShowDialogFor(const void* opener);
  const void* Opener() const { return opener_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  virtual void WireButtons();
  // Wiring made in WireButtons lives as long as the dialog.
  void KeepWiring(Subscription subscription) { wiring_.push_back(std::move(subscription)); }
  // Starts or stops taking presses for the whole window: its buttons and whatever owners hung on them.
  void SetTakesPresses(bool takes);

 private:
  std::vector<Subscription> wiring_;
  const void* opener_ = nullptr;
  bool closing_ = false;
};
