/*
 * Builds the two goods dialogs from one common card. BuildCard makes the window with its title,
 * picture, prices and sales gauge and fills the fields both dialog types have; Build then adds
 * what differs, buttons for the mat's dialog and a reward line and rarity marks for the library's,
 * and finishes each window with Attach. The dialog layer has to exist first, and SaleBoxManager's
 * list has to be filled, because the mats receive their dialog here.
 */
#include "scenes/main/goods_dialog_panel.h"

#include <stdexcept>
#include <string>

#include "catalogue/item_box_dialog.h"
#include "catalogue/item_dialog.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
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
constexpr Vec2 kPanel{600, 900};
constexpr Vec2 kButton{240, 100};
constexpr int kRarityMarks = 6;

// The parts both dialogs share, filled into the dialog's fields.
template <class Dialog>
GameObject& BuildCard(const MainBuildContext& context, const char* name, const char* title, Dialog*& dialogOut) {
  GameObject* layer = context.safeArea.FindChild("Dialogs");
  if (layer == nullptr) throw std::logic_error("the goods dialogs go on the dialog layer \"Dialogs\"");
  GameObject& window = DialogWindow::BuildFrame(*layer, name, kPanel);
  GameObject& panel = *window.FindChild("Panel");
  UiBuilder::Decoration(panel, "Ribbon", "ui_dialog_ribbon", {0.5f, 1.0f}, {360, 84});
  // The title takes the name "Text", where other dialogs keep their body, so PlaceBody is not
  // called for these windows.
  Text& heading = UiBuilder::Label(panel, "Text", title, 40, Color::White(), {0.5f, 1.0f}, {340, 70});
  heading.bold = true;
  heading.wrap = false;
  Image& picture = UiBuilder::Decoration(panel, "Picture", "", {0.5f, 1.0f}, {220, 220}, {0, -190});
  // Goods pictures of other shapes are fitted into the 220 square without being stretched.
  picture.preserveAspect = true;
  Text& itemName = UiBuilder::Label(panel, "Name", "", 44, kInk, {0.5f, 1.0f}, {540, 64}, {0, -340});
  itemName.bold = true;
  itemName.wrap = false;
  Text& priceLabel = UiBuilder::Label(panel, "ValueLabel", "売値", 32, kInk, {0.5f, 1.0f}, {140, 50}, {-150, -410});
  priceLabel.wrap = false;
  Text& price = UiBuilder::Label(panel, "Value", "", 40, kInk, {0.5f, 1.0f}, {300, 56}, {60, -410});
  price.bold = true;
  price.wrap = false;
  Text& salesLabel = UiBuilder::Label(panel, "SalesLabel", "販売数", 32, kInk, {0.5f, 1.0f}, {300, 50}, {0, -470});
  salesLabel.wrap = false;
  GameObject& gauge =
      UiBuilder::Decoration(panel, "Gauge", "ui_gauge_back", {0.5f, 1.0f}, {440, 36}, {0, -520}).gameObject();
  // Smaller than its back by 12 across and 10 down, which leaves a rim of 6 at the ends and 5
  // above and below.
  Image& fill = UiBuilder::Decoration(gauge, "Fill", "ui_gauge_fill_green", {0.5f, 0.5f}, {428, 26});
  fill.fillMethod = FillMethod::Horizontal;
  Text& goal = UiBuilder::Label(panel, "Goal", "", 34, kInk, {0.5f, 1.0f}, {300, 50}, {0, -575});
  goal.wrap = false;
  // Stands exactly where the goal stands, so the two are meant to be shown in turn; this one
  // starts hidden.
  Text& complete = UiBuilder::Label(panel, "Complete", "目標達成！", 36, Color::FromHex(0xD9482B), {0.5f, 1.0f},
                                    {300, 50}, {0, -575});
  complete.bold = true;
  complete.wrap = false;
  complete.gameObject().SetActive(false);

  // Any Dialog type with the fields set below will do. The window is returned and the component
  // goes out through dialogOut, because Build needs both to add the remaining parts and to call
  // Attach.
  Dialog& dialog = window.AddComponent<Dialog>();
  dialog.itemName = &itemName;
  dialog.salesValue = &price;
  dialog.salesGoal = &goal;
  dialog.itemImage = &picture;
  dialog.salesGauge = &fill;
  dialog.completeMessage = &complete.gameObject();
  // Kept as a pointer into the context's content, so the catalogue has to outlive the dialog.
  dialog.itemDataBase = &context.content.catalogue.items;
  dialogOut = &dialog;
  return window;
}

}  // namespace

void GoodsDialogPanel::Build(const MainBuildContext& context) {
  ItemBoxDialog* matGoods = nullptr;
  GameObject& matWindow = BuildCard(context, "ItemBoxDialog", "商品の詳細", matGoods);
  GameObject& matPanel = *matWindow.FindChild("Panel");
  // The centre is 36 in from the corner and half the size is 42, so the button sticks out of the
  // panel by 6 at the top and the right.
  Button& close = UiBuilder::Picture(matPanel, "CloseButton", "ui_close", {1.0f, 1.0f}, {84, 84}, {-36, -36})
                       .AddComponent<Button>();
  matGoods->closeButton = &close;
  // With centres 135 either side of the middle and a width of 240, this button and the next leave
  // a gap of 30 between them.
  matGoods->returnButton =
      &UiBuilder::CaptionButton(matPanel, "ReturnButton", "戻す", "ui_button_secondary", {0.5f, 0.0f}, kButton,
                                {-135, 85}, kInk);
  matGoods->changeButton = &UiBuilder::CaptionButton(matPanel, "ChangeButton", "入れ替え", "ui_button_primary",
                                                     {0.5f, 0.0f}, kButton, {135, 85});
  // The dialog gets its buttons in the order of this list, so the order must not be changed on its
  // own.
  DialogWindow::Attach(context, matWindow, *matGoods, {"Panel/ReturnButton", "Panel/ChangeButton", "Panel/CloseButton"},
                       DialogWindow::CloseEnd::Inactivate);
  // The mats share this one dialog. The list may hold null entries, which are passed over.
  for (SaleBox* mat : context.Manager<SaleBoxManager>().saleBoxList) {
    if (mat != nullptr) mat->itemBoxDialog = matGoods;
  }

  ItemDialog* card = nullptr;
  GameObject& cardWindow = BuildCard(context, "ItemDialog", "図鑑", card);
  GameObject& cardPanel = *cardWindow.FindChild("Panel");
  Text& reward = UiBuilder::Label(cardPanel, "Reward", "", 28, kInk, {0.5f, 1.0f}, {540, 44}, {0, -625});
  reward.wrap = false;
  card->salesReward = &reward;
  GameObject& marks = cardPanel.CreateChild("Rarity");
  // Six marks of 56 make the row 336 wide. The 6 is written out here, so it has to change together
  // with kRarityMarks.
  marks.AnchorAt({0.5f, 1.0f}, {6 * 56.0f, 56}, {0, -690});
  for (int i = 0; i < kRarityMarks; ++i) {
    // Centres run from 28 to 308 in steps of 56; each mark is 52 wide, which leaves 4 between
    // neighbours.
    GameObject& mark = UiBuilder::Decoration(marks, "Mark" + std::to_string(i), "ui_star", {0.0f, 0.5f}, {52, 52},
                                          {28.0f + 56.0f * static_cast<float>(i), 0}).gameObject();
    // Added from left to right, so the position in rarityImage is also the position in the row.
    card->rarityImage.push_back(&mark);
  }
  card->closeButton = &UiBuilder::CaptionButton(cardPanel, "CloseButton", "閉じる", "ui_button_primary",
                                                {0.5f, 0.0f}, kButton, {0, 85});
  DialogWindow::Attach(context, cardWindow, *card, {"Panel/CloseButton"}, DialogWindow::CloseEnd::Inactivate);
}
