/*
 * Turns a queued record into a visible announcement within Initialize: sound, texts, the dialog
 * and last the grant. The button only closes the dialog and counts an ad step.
 */
#include "goals/reward_dialog.h"

#include "catalogue/item.h"
#include "goals/dialog_attr.h"
#include "goals/reward.h"
#include "platform/button.h"
#include "platform/text.h"
#include "presentation/sound_manager.h"
#include "services/ad_manager.h"

namespace {
constexpr int kFanfareSe = 4;
}  // namespace

std::string RewardDialog::AchieveText(const std::string& itemName) {
  std::string oneLine;
  for (char c : itemName) {
    // Going byte by byte is enough: in UTF-8 no part of a multi-byte character equals a line
    // break.
    if (c != '\n') oneLine += c;
  }
  return "「" + oneLine + "」の \n 販売目標を達成しました";
}

void RewardDialog::Initialize(const DialogAttr& da) {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(kFanfareSe);
  // A record without an item still shows, with an empty name, and applyReward ignores the null.
  const std::string name = da.item != nullptr ? da.item->ItemName() : std::string();
  if (achieveText != nullptr) achieveText->SetText(AchieveText(name));
  if (rewardText != nullptr) rewardText->SetText("[報酬]" + Reward::RewardInfomation(da.item));
  ShowDialog();
  if (Reward* reward = Reward::Instance(); reward != nullptr) reward->applyReward(da.item);
}

void RewardDialog::WireButtons() {
  if (okButton == nullptr) return;
  KeepWiring(okButton->onPress.Subscribe([this] {
    CloseDialog();
    if (AdManager* ads = AdManager::Instance(); ads != nullptr) ads->AddInsteCount(false);
  }));
}
