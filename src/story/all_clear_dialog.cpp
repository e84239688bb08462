/*
 * Opens the dialog with its sound and confetti, and handles the OK press. Each manager is looked
 * up when needed and skipped if there is none, so the dialog opens and closes without them.
 */
#include "story/all_clear_dialog.h"

#include "platform/button.h"
#include "presentation/confetti_manager.h"
#include "presentation/sound_manager.h"
#include "services/ad_manager.h"

namespace {

constexpr int kFanfareSe = 4;

}  // namespace

void AllClearDialog::Initialize() {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kFanfareSe);
  ShowDialog();
  if (ConfettiManager* confetti = ConfettiManager::Instance(); confetti != nullptr) confetti->Confetti();
}

void AllClearDialog::WireButtons() {
  if (okButton == nullptr) return;
  KeepWiring(okButton->onPress.Subscribe([this] {
    CloseDialog();
    if (AdManager* ads = AdManager::Instance(); ads != nullptr) ads->AddInsteCount(true);
  }));
}
