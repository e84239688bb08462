/*
 * Adds the shoppers' lane, the fever overlay and the fever button to screen 1 and hands their
 * objects to ShopperManager. The work is split in two because the button's dialogs may not exist
 * yet when the screen is built: Build creates and stores the objects, and WireDialogs later
 * fetches the button back from the manager and gives it the dialogs. Calling WireDialogs before
 * Build or before the dialog layer exists ends in an exception.
 */
#include "scenes/main/shoppers_panel.h"

#include <stdexcept>

#include "catalogue/catalogue.h"
#include "catalogue/goto_gem_shop_dialog.h"
#include "goals/dialog_base.h"
#include "market/fever_btn.h"
#include "market/shopper_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "presentation/punch_effect.h"
#include "scenes/game_content.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/market_panel.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);
constexpr Color kRedDeep = Color::FromHex(0xB8323F);
constexpr Color kYellow = Color::FromHex(0xFFD447);
// The fever button stands at the front of the street in the lower right corner, across from the mascot; the
// banner of a running fever takes its place.
constexpr Vec2 kButtonAt{-110, 170};
// Both positions are centres measured from the lower right corner. The banner, 300 wide, spans 15
// to 315 from the right edge, and the button, 170 wide, spans 25 to 195, so the banner covers the
// button's width.
constexpr Vec2 kBannerAt{-165, 170};

// Over every line of mats and the shoppers in front of them.
void InFrontOfTheStreet(GameObject& o) {
  auto& layer = o.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingOrder = MarketPanel::StreetFrontOrder;
}

void BuildFeverPanel(GameObject& screen, ShopperManager& shoppers) {
  GameObject& panel = screen.CreateChild("FeverPanel");
  panel.StretchToParent();
  InFrontOfTheStreet(panel);
  auto& tint = panel.AddComponent<Image>();
  tint.color = Color::FromHex(0xFF8A3D, 0.16f);
  // The tint fills the whole screen; as a touch target it would swallow the taps meant for the
  // mats. The banner's picture is switched off for the same reason.
  tint.raycastTarget = false;
  // Where the fever button stood: the button is hidden for as long as the banner shows.
  GameObject& banner = UiBuilder::Picture(panel, "Banner", "ui_panel_dark", {1.0f, 0.0f}, {300, 96}, kBannerAt);
  if (auto* picture = banner.GetComponent<Image>(); picture != nullptr) picture->raycastTarget = false;
  Text& label = UiBuilder::Label(banner, "Text", "🔥フィーバー中！", 34, kYellow, {0.5f, 0.5f}, {284, 64});
  label.bold = true;
  label.wrap = false;
  label.outlineColor = kRedDeep;
  label.outlineWidth = 3;
  // Starts hidden; the manager gets the panel itself, so switching that one object shows or hides
  // tint and banner together.
  panel.SetActive(false);
  shoppers.FeverEffePanel = &panel;
}

void BuildFeverButton(const MainBuildContext& context, GameObject& screen, ShopperManager& shoppers) {
  GameObject& holder = screen.CreateChild("FeverButton");
  holder.AnchorAt({1.0f, 0.0f}, {170, 200}, kButtonAt);
  InFrontOfTheStreet(holder);
  auto& picture = holder.AddComponent<Image>();
  picture.sprite = "ui_fever";
  auto& button = holder.AddComponent<Button>();
  holder.AddComponent<PunchEffect>().punchScale = context.content.values.effects.punchScale;
  // Centred on the holder's lower edge, so half of its 56 hangs below the button. Its plate takes
  // no touches, which leaves the tap to the holder's picture.
  GameObject& caption = UiBuilder::Picture(holder, "Caption", "ui_button_primary", {0.5f, 0.0f}, {170, 56}, {0, 0});
  if (auto* plate = caption.GetComponent<Image>(); plate != nullptr) plate->raycastTarget = false;
  Text& label = UiBuilder::Label(caption, "Label", "フィーバー", 30, Color::White(), {0.5f, 0.5f}, {160, 48});
  label.bold = true;
  label.wrap = false;
  label.outlineColor = kInk;
  label.outlineWidth = 3;
  auto& fever = holder.AddComponent<FeverBtn>();
  // The button on the holder itself, the one the player taps. The yes button of the question is a
  // different one and follows in WireDialogs.
  fever.rewardAdButton = &button;
  fever.needFingerNum = context.content.values.fever.needFingerNum;
  fever.questionText = context.content.values.fever.questionText;
  // The manager keeps the holder object, not the component; WireDialogs has to ask it for the
  // FeverBtn component again.
  shoppers.FeverBtn = &holder;
}

}  // namespace

void ShoppersPanel::Build(const MainBuildContext& context) {
  auto& shoppers = context.Manager<ShopperManager>();
  GameObject& screen = context.Screen(1);
  GameObject& lane = screen.CreateChild("Shoppers");
  lane.StretchToParent();
  shoppers.shopperParent = &lane;
  BuildFeverPanel(screen, shoppers);
  BuildFeverButton(context, screen, shoppers);
}

void ShoppersPanel::WireDialogs(const MainBuildContext& context) {
  auto& shoppers = context.Manager<ShopperManager>();
  FeverBtn* fever = shoppers.FeverBtn != nullptr ? shoppers.FeverBtn->GetComponent<FeverBtn>() : nullptr;
  GameObject* question = context.safeArea.Find("Dialogs/YesNoDialog");
  GameObject* refusal = context.safeArea.Find("Dialogs/GotoGemShopDialog");
  // Tested together, before a field is set, so a failed call leaves the fever button's wiring as
  // it was.
  if (fever == nullptr || question == nullptr || refusal == nullptr) {
    throw std::logic_error("the fever button needs the dialogs \"YesNoDialog\" and \"GotoGemShopDialog\"");
  }
  fever->yesNoDialog = question->GetComponent<DialogBase>();
  GameObject* yes = question->Find("Panel/YesButton");
  // Optional, unlike the three objects tested above: a question without "Panel/YesButton" leaves a
  // null pointer here and does not throw.
  fever->dialogOkButton = yes != nullptr ? yes->GetComponent<Button>() : nullptr;
  fever->gotoGemShopDialog = refusal->GetComponent<GotoGemShopDialog>();
}
