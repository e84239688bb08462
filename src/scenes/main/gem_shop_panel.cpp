/*
 * Builds the finger shop and wires it to the managers and the dialog that use it. Build lays out
 * the screen, its dim and its panel, then calls BuildCard once per product; each card registers
 * its name label and price text with PurchaseManager and buys by its own index. The finished
 * screen is handed to TabPanelManager, DialogManager and GotoGemShopDialog, so that dialog has to
 * be built before this runs.
 */
#include "scenes/main/gem_shop_panel.h"

#include <stdexcept>
#include <string>

#include "catalogue/goto_gem_shop_dialog.h"
#include "goals/dialog_manager.h"
#include "market/gem_item_button.h"
#include "platform/bindings.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "presentation/punch_effect.h"
#include "presentation/sound_manager.h"
#include "scenes/game_content.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"
#include "services/purchase_manager.h"
#include "tutorial/tab_panel_manager.h"

namespace {

// Above the tab bar (10), the belongings (15) and the story (18), below the dialogs (20).
constexpr int kSortingOrder = 19;
constexpr Color kInk = Color::FromHex(0x3E2417);
constexpr Color kPriceInk = Color::FromHex(0x8A4B12);
// The panel hangs below the header, so the fingers the player holds stay in sight while buying.
constexpr float kPanelTop = 136;
constexpr Vec2 kPanel{660, 1110};
constexpr Vec2 kCard{600, 136};
// Measured down from the panel's top: card i starts at 236 + 150 * i and is 136 tall, which leaves
// 14 between cards. The fifth card ends at 972, just above the close button, whose top edge is at
// 980; a sixth would run into it.
constexpr float kFirstCardTop = 236;
constexpr float kCardPitch = 150;
constexpr Vec2 kBuyButton{170, 96};
constexpr float kIconSize = 96;

// Looks the sound manager up at each tap and stays silent when there is none.
void PlayTap() {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(0);
}

// One pack: the finger, "指N本" with the store's price under it, and the buy button at the right.
void BuildCard(const MainBuildContext& context, GameObject& packs, std::size_t index, PurchaseManager& purchases) {
  const std::string name = "Pack" + std::to_string(index);
  // The card's centre, counted down from the top edge: -304 for index 0, -454 for index 1.
  const float centreY = -(kFirstCardTop + kCard.y / 2 + kCardPitch * static_cast<float>(index));
  GameObject& card = UiBuilder::Picture(packs, name, "ui_speech", {0.5f, 1.0f}, kCard, {0, centreY});
  UiBuilder::Decoration(card, "Icon", "ui_finger", {0.0f, 0.5f}, {kIconSize, kIconSize}, {24 + kIconSize / 2, 0});
  const float textLeft = 24 + kIconSize + 20;
  // What is left between the icon and the buy button: the text starts at 140 and is 600 - 140 -
  // 170 - 40 = 250 wide, so it ends at 390, 16 short of the button's left edge at 406.
  const float textWidth = kCard.x - textLeft - kBuyButton.x - 40;
  Text& title = UiBuilder::Label(card, "Name", "", 42, kInk, {0.0f, 0.5f}, {textWidth, 60},
                                 {textLeft + textWidth / 2, 24});
  title.bold = true;
  title.wrap = false;
  title.alignH = TextAlignH::Left;
  Text& price = UiBuilder::Label(card, "Price", "", 32, kPriceInk, {0.0f, 0.5f}, {textWidth, 48},
                                 {textLeft + textWidth / 2, -30});
  price.wrap = false;
  price.alignH = TextAlignH::Left;
  auto& label = card.AddComponent<GemItemButton>();
  label.itemNameText = &title;
  Button& buy = UiBuilder::CaptionButton(card, "BuyButton", context.content.values.purchases.buyCaption,
                                         "ui_button_gold", {1.0f, 0.5f}, kBuyButton, {-24 - kBuyButton.x / 2, 0});
  buy.gameObject().AddComponent<PunchEffect>().punchScale = context.content.values.effects.punchScale;
  // The index is captured by value because the tap comes long after the loop has ended. The
  // manager is looked up at the tap; without one the tap only makes its sound.
  context.bindings.Add(buy.onClick.Subscribe([index] {
    PlayTap();
    if (PurchaseManager* manager = PurchaseManager::Instance(); manager != nullptr) manager->Purchase(index);
  }));
  // Both lists grow together and in card order, so the same position in each belongs to the same
  // card. Adding to only one of them, or building the cards out of order, would break that match.
  purchases.gemItemButtons.push_back(&label);
  purchases.priceTexts.push_back(&price);
}

}  // namespace

void GemShopPanel::Build(const MainBuildContext& context) {
  const SceneValues::Purchases& values = context.content.values.purchases;
  GameObject& screen = context.safeArea.CreateChild("GemShop");
  screen.StretchToParent();
  auto& layer = screen.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingLayer = "Forward";
  layer.sortingOrder = kSortingOrder;
  // The dim takes every touch outside the panel: the market and the tabs wait until the shop is closed.
  UiBuilder::Picture(screen, "Dim", "ui_dim", {0.5f, 0.5f}, {720, 1280});
  // The anchor is the top edge, so the centre lies 136 + 1110 / 2 = 691 below it.
  GameObject& panel = UiBuilder::Picture(screen, "Panel", "ui_dialog", {0.5f, 1.0f}, kPanel, {0, -kPanelTop - kPanel.y / 2});
  Text& title = UiBuilder::Label(panel, "Title", values.shopTitle, 52, kInk, {0.5f, 1.0f}, {560, 80}, {0, -70});
  title.bold = true;
  Text& caption = UiBuilder::Label(panel, "Caption", values.shopCaption, 28, kInk, {0.5f, 1.0f}, {600, 96},
                                   {0, -160});
  caption.wrap = false;
  // As large as the panel itself, so the cards' distances from the block's top are also distances
  // from the panel's top.
  GameObject& packs = UiBuilder::Block(panel, "Packs", {0, 0, kPanel.x, kPanel.y});
  auto& purchases = context.Manager<PurchaseManager>();
  for (std::size_t i = 0; i < PurchaseManager::kProductCount; ++i) BuildCard(context, packs, i, purchases);

  Button& close = UiBuilder::CaptionButton(panel, "CloseButton", values.closeCaption, "ui_button_primary",
                                           {0.5f, 0.0f}, {280, 100}, {0, 80});
  // The reference captured is to the scene object, not to a local, so it outlives Build and holds
  // for as long as the object does.
  context.bindings.Add(close.onClick.Subscribe([&screen] {
    PlayTap();
    screen.SetActive(false);
    // Announcements held back while the shop covered the market come now.
    TabPanelManager* tabs = TabPanelManager::Instance();
    DialogManager* dialogs = DialogManager::Instance();
    // The shop is already hidden at this point. Where isSaleScene is false the queue is left
    // untouched.
    if (tabs != nullptr && dialogs != nullptr && tabs->isSaleScene()) dialogs->DequeueDialogQueue();
  }));

  context.Manager<TabPanelManager>().gemShopCanvas = &layer;
  context.Manager<DialogManager>().GemShopObj = &screen;
  GameObject* noGem = context.safeArea.Find("Dialogs/GotoGemShopDialog");
  // A missing object and a missing component both end as null, so the one check below covers the
  // two cases.
  GotoGemShopDialog* dialog = noGem != nullptr ? noGem->GetComponent<GotoGemShopDialog>() : nullptr;
  if (dialog == nullptr) throw std::logic_error("the finger shop needs \"Dialogs/GotoGemShopDialog\" built before it");
  dialog->gemShopCanvas = &screen;
  screen.SetActive(false);
}
