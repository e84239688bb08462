/*
 * Builds the sale, reward and review dialogs on the "Dialogs" layer and hands their pointers to
 * the DialogManager. The three share one frame of window, panel, ribbon title and icon, and differ
 * in buttons and extra texts. Each builder works in the same order: the frame, the body text and
 * the buttons first, then the dialog component, then DialogWindow::Attach, and last the fields
 * that read what the dialog holds by then.
 */
#include "scenes/main/announcement_panel.h"

#include <stdexcept>
#include <string>

#include "goals/dialog_manager.h"
#include "goals/review_dialog.h"
#include "goals/reward_dialog.h"
#include "market/sale_dialog.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/dialog_window.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);
constexpr Color kRewardRed = Color::FromHex(0xD9482B);
constexpr Vec2 kPanel{620, 760};
constexpr Vec2 kRibbon{540, 84};
constexpr Vec2 kButton{260, 100};
// The picture sits under the ribbon; the text starts below it.
constexpr float kBodyTop = 200.0f;

// Holds references only, so it can be returned by value while the builders keep working on the
// same objects.
struct Frame {
  GameObject& window;
  GameObject& panel;
  Text& title;
};

Frame BuildFrame(GameObject& layer, const char* name, const std::string& title, const char* icon) {
  GameObject& window = DialogWindow::BuildFrame(layer, name, kPanel);
  // Relies on DialogWindow::BuildFrame having made a child named "Panel"; the button paths passed
  // to Attach start with the same name.
  GameObject& panel = *window.FindChild("Panel");
  GameObject& ribbon = UiBuilder::Decoration(panel, "Title", "ui_dialog_ribbon", {0.5f, 1.0f}, kRibbon).gameObject();
  Text& caption = UiBuilder::Label(ribbon, "Label", title, 36, Color::White(), {0.5f, 0.5f}, {520, 70});
  caption.bold = true;
  caption.wrap = false;
  UiBuilder::Decoration(panel, "Icon", icon, {0.5f, 1.0f}, {120, 120}, {0, -120});
  return {window, panel, caption};
}

// Two buttons side by side: the first (affirmative) on the left. Their captions are a little smaller than a lone
// button's, so six kana fit with a margin.
void TwoButtons(GameObject& panel, const char* first, const std::string& firstCaption, const char* firstSprite,
                const char* second, const std::string& secondCaption) {
  constexpr float kCaptionSize = 34.0f;
  // The two offsets are 290 apart and each button is 260 wide, which leaves a gap of 30 between
  // them. Together they span 550 of the panel's 620.
  Button& left = UiBuilder::CaptionButton(panel, first, firstCaption, firstSprite, {0.5f, 0.0f}, kButton, {-145, 85});
  Button& right = UiBuilder::CaptionButton(panel, second, secondCaption, "ui_button_secondary", {0.5f, 0.0f}, kButton,
                                           {145, 85}, kInk);
  for (Button* button : {&left, &right}) {
    // The size is changed after the buttons are built, through their "Label" child. A button
    // without that child or its Text keeps the size it has.
    GameObject* label = button->gameObject().FindChild("Label");
    Text* caption = label != nullptr ? label->GetComponent<Text>() : nullptr;
    if (caption != nullptr) caption->fontSize = kCaptionSize;
  }
}

SaleDialog& BuildSaleDialog(const MainBuildContext& context, GameObject& layer) {
  const SceneValues::Announcements& captions = context.content.values.announcements;
  Frame frame = BuildFrame(layer, "SaleDialog", captions.saleTitle, "ui_dialog_money");
  DialogWindow::PlaceBody(frame.panel, kPanel, kBodyTop);
  TwoButtons(frame.panel, "AdButton", captions.saleAdCaption, "ui_button_green", "TakeButton",
             captions.saleTakeCaption);
  auto& dialog = frame.window.AddComponent<SaleDialog>();
  // The paths start at the window and name buttons created above, so this call has to follow
  // TwoButtons. The affirmative button is listed first, as on screen.
  DialogWindow::Attach(context, frame.window, dialog, {"Panel/AdButton", "Panel/TakeButton"},
                       DialogWindow::CloseEnd::NextQueue);
  // Both fields now point at the same Text, so the larger font below applies to the dialog's body
  // itself.
  dialog.salestext = dialog.dialogText;
  // The sum is the news: larger than a plain dialog's body.
  if (dialog.salestext != nullptr) dialog.salestext->fontSize = 44;
  return dialog;
}

RewardDialog& BuildRewardDialog(const MainBuildContext& context, GameObject& layer) {
  const SceneValues::Announcements& captions = context.content.values.announcements;
  Frame frame = BuildFrame(layer, "RewardDialog", captions.rewardTitle, "ui_dialog_trophy");
  // The achievement over the reward line, both above the button band.
  constexpr float kRewardLine = 80.0f;
  // The body is placed as if the panel were 680 high instead of 760, which keeps 80 units free for
  // the reward line. That line's offset is 150 + 80 / 2 = 190 from the bottom, the middle of the
  // band from 150 to 230, and its height of 70 fits inside.
  DialogWindow::PlaceBody(frame.panel, {kPanel.x, kPanel.y - kRewardLine}, kBodyTop);
  // Starts empty; the dialog receives this Text through `rewardText` below.
  Text& reward =
      UiBuilder::Label(frame.panel, "Reward", "", 40, kRewardRed, {0.5f, 0.0f}, {560, 70}, {0, 150 + kRewardLine / 2});
  reward.bold = true;
  reward.wrap = false;
  UiBuilder::CaptionButton(frame.panel, "OkButton", captions.rewardOkCaption, "ui_button_primary", {0.5f, 0.0f},
                           {280, 100}, {0, 85});
  auto& dialog = frame.window.AddComponent<RewardDialog>();
  DialogWindow::Attach(context, frame.window, dialog, {"Panel/OkButton"}, DialogWindow::CloseEnd::NextQueue);
  dialog.achieveText = dialog.dialogText;
  dialog.rewardText = &reward;
  // Read after Attach, which was given a single path, so the front entry is the OK button.
  dialog.okButton = dialog.buttons.front();
  return dialog;
}

ReviewDialog& BuildReviewDialog(const MainBuildContext& context, GameObject& layer) {
  const SceneValues::Announcements& captions = context.content.values.announcements;
  // The title is left empty here, and the dialog gets the caption's Text through `titleText`
  // instead. The other two dialogs have their titles fixed at build time.
  Frame frame = BuildFrame(layer, "ReviewDialog", "", "ui_dialog_review");
  DialogWindow::PlaceBody(frame.panel, kPanel, kBodyTop);
  TwoButtons(frame.panel, "ReviewButton", captions.reviewCaption, "ui_button_primary", "DeclineButton",
             captions.reviewDeclineCaption);
  auto& dialog = frame.window.AddComponent<ReviewDialog>();
  DialogWindow::Attach(context, frame.window, dialog, {"Panel/ReviewButton", "Panel/DeclineButton"},
                       DialogWindow::CloseEnd::NextQueue);
  dialog.titleText = &frame.title;
  dialog.rewardGemNum = context.content.values.rewards.rewardGemNum;
  dialog.storePageAddress = context.content.settings.StorePageAddress();
  return dialog;
}

}  // namespace

// The layer has to exist before this runs; without it the call throws before any dialog is built.
// The notice is raised at the end because the three windows are added to the same layer first and
// would otherwise come after it in sibling order. When there is no such notice, that step is
// skipped.
void AnnouncementPanel::Build(const MainBuildContext& context) {
  GameObject* layer = context.safeArea.FindChild("Dialogs");
  if (layer == nullptr) throw std::logic_error("the announcements go on the dialog layer \"Dialogs\"");
  auto& queue = context.Manager<DialogManager>();
  queue.saleDialog = &BuildSaleDialog(context, *layer);
  queue.rewardDialog = &BuildRewardDialog(context, *layer);
  queue.reviewDialog = &BuildReviewDialog(context, *layer);
  // The notice to a player moved over from the previous version stays over whatever announcement the start opens
  // (the review request their carried-over money raises at once).
  if (GameObject* notice = layer->FindChild("ForCocosUserDialog"); notice != nullptr) notice->SetAsLastSibling();
}
