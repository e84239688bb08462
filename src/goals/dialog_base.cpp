/*
 * Runs a modal window's life: showing activates its object, and a press starts the close. The
 * closing flag and the canvas group together refuse further presses until the window is enabled
 * again.
 */
#include "goals/dialog_base.h"

#include "goals/dialog_manager.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/canvas_group.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"

void DialogBase::ShowDialog() { ShowDialogFor(nullptr); }

void DialogBase::ShowDialogFor(const void* opener) {
  // Overwritten at every opening, so the null from ShowDialog clears an opener left by an earlier
  // showing.
  opener_ = opener;
  gameObject().SetActive(true);
}

void DialogBase::SetText(const std::string& setText) {
  if (dialogText == nullptr) {
    Log::Error(Describe() + ": no dialogText to show \"" + setText + "\" in");
    return;
  }
  dialogText->text = setText;
}

void DialogBase::CloseDialog() {
  if (closing_) return;
  closing_ = true;
  SetTakesPresses(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(0);
  if (animator == nullptr) {
    // Nothing would ever end the close: the window goes at once rather than stay up refusing every press.
    Log::Error(Describe() + ": no animator to shrink with; hidden at once");
    Inactivate();
    return;
  }
  animator->SetTrigger(ShrinkTrigger);
}

void DialogBase::Inactivate() { gameObject().SetActive(false); }

void DialogBase::NextQueue() {
  // Hidden before the queue is asked: DequeueDialogQueue does nothing while an announcement dialog
  // is still active.
  gameObject().SetActive(false);
  if (DialogManager* queue = DialogManager::Instance()) queue->DequeueDialogQueue();
}

void DialogBase::OnEnable() {
  // The same dialog is shown again and again; without this reset CloseDialog would return at once
  // the second time.
  closing_ = false;
  SetTakesPresses(true);
}

void DialogBase::OnCreate() { WireButtons(); }

void DialogBase::WireButtons() {
  for (Button* button : buttons) {
    if (button != nullptr) KeepWiring(button->onPress.Subscribe([this] { CloseDialog(); }));
  }
}

void DialogBase::SetTakesPresses(bool takes) {
  auto* gate = gameObject().GetComponent<CanvasGroup>();
  if (gate == nullptr) gate = &gameObject().AddComponent<CanvasGroup>();
  gate->interactable = takes;
}
