#include "goals/review_dialog.h"

#include "goals/dialog_attr.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "state/player_parameter.h"

void ReviewDialog::Initialize(const DialogAttr& da) {
  if (titleText != nullptr) titleText->SetText("売上" + std::to_string(da.gemNum) + "万円達成ボーナス！");
  SetText("今だけ、レビューすると、\n \n指" + std::to_string(rewardGemNum) + "本プレゼント！");
  ShowDialog();
}

void ReviewDialog::Review() {
  // A platform without a store refuses the address with a log line; the fingers are granted all the same.
  engine().device().OpenAddress(storePageAddress);
  CloseDialog();
  if (PlayerParameter* player = PlayerParameter::Instance(); player != nullptr) player->AddGem(rewardGemNum);
}

void ReviewDialog::WireButtons() {
  if (!buttons.empty() && buttons[0] != nullptr) KeepWiring(buttons[0]->onPress.Subscribe([this] { Review(); }));
  if (buttons.size() > 1 && buttons[1] != nullptr) {
    KeepWiring(buttons[1]->onPress.Subscribe([this] { CloseDialog(); }));
  }
}
