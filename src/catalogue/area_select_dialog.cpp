/*
 * Shows the district it is given and, on yes, makes it the current one. Initialize stores the
 * district in `_areaName` before showing the dialog, and the yes handler reads it at the moment of
 * the press, so the same wiring serves whichever district was offered last. `buttons[0]` is yes
 * and `buttons[1]` is no.
 */
#include "catalogue/area_select_dialog.h"

#include "catalogue/area_button.h"
#include "catalogue/area_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"

void AreaSelectDialog::Initialize(AreaName setAreaName, const std::string& placeSprite, std::int32_t time) {
  _areaName = setAreaName;
  if (areaNameText != nullptr) areaNameText->text = std::string(AreaNameText(setAreaName));
  if (areaImage != nullptr) areaImage->SetSprite(placeSprite);
  if (timeText != nullptr) timeText->text = AreaButton::TimeText(time);
  if (!buttons.empty() && buttons[0] != nullptr) {
    // The sound manager is looked up at the press, so one that is absent then just means no music
    // change.
    musicListeners_.Add(buttons[0]->onPress.Subscribe([] {
      if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlayBgm(2);
    }));
  }
  ShowDialog();
}

void AreaSelectDialog::ShowItemBoxView() {
  if (AreaManager* areas = AreaManager::Instance(); areas != nullptr) areas->SetCurrentPlace(_areaName);
}

void AreaSelectDialog::WireButtons() {
  if (!buttons.empty() && buttons[0] != nullptr) {
    KeepWiring(buttons[0]->onPress.Subscribe([this] {
      ShowItemBoxView();
      CloseDialog();
    }));
  }
  if (buttons.size() > 1 && buttons[1] != nullptr) KeepWiring(buttons[1]->onPress.Subscribe([this] { CloseDialog(); }));
}
