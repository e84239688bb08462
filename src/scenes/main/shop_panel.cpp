/*
 * Lays out the shop screen in one pass: a banner at the top, then a one-column grid filled with
 * six cards. The dialogs are looked up into one struct before the first card is made, and each
 * offer component receives the same pointers from it. BuildOffer does the wiring common to all
 * offers; Build adds what single offers need and stores each one in ShoppingItemButtonManager. The
 * card template must be known to context.templates and the dialogs must exist, or the build
 * throws.
 */
#include "scenes/main/shop_panel.h"

#include <stdexcept>
#include <string>

#include "catalogue/goto_gem_shop_dialog.h"
#include "goals/confirmation_dialog.h"
#include "goals/yes_no_dialog.h"
#include "market/add_capacity_of_item_box_button.h"
#include "market/gold_sabu_button.h"
#include "market/new_area_item_button.h"
#include "market/new_collecter_button.h"
#include "market/new_item_box_button.h"
#include "market/omamori_button.h"
#include "market/shopping_item_button_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/template_library.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/shop_card_template.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kRedDeep = Color::FromHex(0xB8323F);  // redDeep
constexpr float kBannerTop = 20;
constexpr Vec2 kBanner{560, 80};
// The banner ends 20 + 80 = 100 below the top edge, so the first card begins 16 under it.
constexpr float kOffersTop = 116;
constexpr float kCardGap = 12;
// Must equal the number of BuildOffer calls in Build: the height of the column is computed from
// it, not from the cards present.
constexpr int kOfferCount = 6;

// The shared dialogs every offer asks and answers through.
struct ShopDialogs {
  YesNoDialog* question = nullptr;
  Button* yes = nullptr;
  ConfirmationDialog* result = nullptr;
  GotoGemShopDialog* noGem = nullptr;
};

// Null stands both for a missing window and for a window without the component, so the caller
// needs one test for either case.
template <class Kind>
Kind* DialogAt(const MainBuildContext& context, const char* path) {
  GameObject* window = context.safeArea.Find(path);
  return window != nullptr ? window->GetComponent<Kind>() : nullptr;
}

// Checks everything once, before a card exists, so that BuildOffer can pass the pointers on
// untested. The yes button has its own lookup below the question's panel because the offers take
// the button itself as well as its dialog.
ShopDialogs FindDialogs(const MainBuildContext& context) {
  ShopDialogs dialogs;
  dialogs.question = DialogAt<YesNoDialog>(context, "Dialogs/YesNoDialog");
  dialogs.result = DialogAt<ConfirmationDialog>(context, "Dialogs/ConfirmationDialog");
  dialogs.noGem = DialogAt<GotoGemShopDialog>(context, "Dialogs/GotoGemShopDialog");
  if (GameObject* yes = context.safeArea.Find("Dialogs/YesNoDialog/Panel/YesButton"); yes != nullptr) {
    dialogs.yes = yes->GetComponent<Button>();
  }
  if (dialogs.question == nullptr || dialogs.yes == nullptr || dialogs.result == nullptr || dialogs.noGem == nullptr) {
    throw std::logic_error("the shop needs the dialogs \"YesNoDialog\", \"ConfirmationDialog\" and "
                           "\"GotoGemShopDialog\" on the dialog layer");
  }
  return dialogs;
}

void BuildBanner(const MainBuildContext& context, GameObject& screen) {
  GameObject& banner = UiBuilder::Decoration(screen, "Banner", "ui_shop_banner", {0.5f, 1.0f}, kBanner,
                                             {0, -(kBannerTop + kBanner.y / 2)})
                           .gameObject();
  Text& title = UiBuilder::Label(banner, "Title", context.content.values.shop.title, 38, Color::White(),
                                 {0.5f, 0.5f}, {kBanner.x - 40, 60});
  title.bold = true;
  title.wrap = false;
  title.outlineColor = kRedDeep;
  title.outlineWidth = 4;
}

// A card for one offer, its component added and wired to the card's parts and the shared dialogs.
template <class Offer>
Offer& BuildOffer(const MainBuildContext& context, GameObject& offers, const char* name,
                  const SceneValues::Shop::Offer& texts, const std::string& icon, bool paidWithFingers,
                  const ShopDialogs& dialogs) {
  GameObject* card = context.templates.Instantiate(ShopCardTemplate::Name, offers);
  if (card == nullptr) throw std::logic_error("the shop needs the template \"ShopCard\"");
  // The new name tells the cards apart and starts paths such as "NewAreaItemButton/Icon", which
  // Build looks up afterwards.
  card->SetName(name);
  // The lookups from here on rely on the names and components ShopCardTemplate gives its parts; a
  // part renamed there has to be renamed here too.
  card->FindChild("Name")->GetComponent<Text>()->text = texts.name;
  card->FindChild("Caption")->GetComponent<Text>()->text = texts.caption;
  card->FindChild("Icon")->GetComponent<Image>()->sprite = icon;
  // The template comes with the plain card, the green plate and the coin. An offer paid with
  // fingers swaps all three pictures; the others keep them.
  if (paidWithFingers) {
    card->GetComponent<Image>()->sprite = "ui_shop_card_premium";
    card->Find("Price")->GetComponent<Image>()->sprite = "ui_button_primary";
    card->Find("Price/Currency")->GetComponent<Image>()->sprite = "ui_finger";
  }
  // Offer can be a component type that has the seven fields set below. okButton is the card's own
  // button, which opens the purchase, while dialogOkButton is the yes button that all offers
  // share.
  auto& offer = card->AddComponent<Offer>();
  offer.okButton = card->GetComponent<Button>();
  offer.buttonImage = card->GetComponent<Image>();
  offer.priceText = card->Find("Price/Text")->GetComponent<Text>();
  offer.confirmationDialog = dialogs.result;
  offer.gotoGemShopDialog = dialogs.noGem;
  offer.yesNoDialog = dialogs.question;
  offer.dialogOkButton = dialogs.yes;
  return offer;
}

}  // namespace

void ShopPanel::Build(const MainBuildContext& context) {
  GameObject& screen = context.Screen(2);
  // Drawn after the rest of the default layer: the mascot standing on the safe area stays behind the shop.
  auto& layer = screen.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingOrder = 1;
  BuildBanner(context, screen);

  GameObject& offers = screen.CreateChild("Offers");
  // Six cards and the five gaps between them: 6 * 116 + 5 * 12 = 756. The column hangs from the
  // top edge but is placed by its centre, hence -(116 + 378) = -494.
  const float height = kOfferCount * ShopCardTemplate::Size.y + (kOfferCount - 1) * kCardGap;
  offers.AnchorAt({0.5f, 1.0f}, {ShopCardTemplate::Size.x, height}, {0, -(kOffersTop + height / 2)});
  auto& column = offers.AddComponent<GridLayout>();
  column.columns = 1;
  column.cellSize = ShopCardTemplate::Size;
  column.spacing = {0, kCardGap};

  const ShopDialogs dialogs = FindDialogs(context);
  const SceneValues::Shop& values = context.content.values.shop;
  const Catalogue& catalogue = context.content.catalogue;
  auto& shop = context.Manager<ShoppingItemButtonManager>();

  auto& area = BuildOffer<NewAreaItemButton>(context, offers, "NewAreaItemButton", values.newArea, "", false, dialogs);
  // A pointer into the catalogue, not a copy: context.content has to outlive the offer. The same
  // goes for the collecters below.
  area.areaDataBase = &catalogue.areas;
  area.areaImage = offers.Find("NewAreaItemButton/Icon")->GetComponent<Image>();
  area.areaNameText = offers.Find("NewAreaItemButton/Name")->GetComponent<Text>();
  // One configured text serves twice: BuildOffer has already put it on the card as it stands, and
  // here it becomes the format for the area's name.
  area.areaNameFormat = values.newArea.name;
  shop.newAreaItemButton = &area;

  auto& collecter =
      BuildOffer<NewCollecterButton>(context, offers, "NewCollecterButton", values.newCollecter, "", false, dialogs);
  collecter.collecterDataBase = &catalogue.collecters;
  collecter.collecterImage = offers.Find("NewCollecterButton/Icon")->GetComponent<Image>();
  shop.newCollecterButton = &collecter;

  shop.newItemBoxButton =
      &BuildOffer<NewItemBoxButton>(context, offers, "NewItemBoxButton", values.newItemBox, "ui_shop_mat", false, dialogs);

  auto& capacity = BuildOffer<AddCapacityOfItemBoxButton>(context, offers, "AddCapacityOfItemBoxButton",
                                                          values.addCapacity, "ui_shop_bag", false, dialogs);
  capacity.priceList = values.capacityPrices;
  shop.addCapacityOfItemBoxButton = &capacity;

  shop.goldSabuButton =
      &BuildOffer<GoldSabuButton>(context, offers, "GoldSabuButton", values.goldSabu, "ui_shop_gold_sabu", true, dialogs);
  shop.omamoriButton =
      &BuildOffer<OmamoriButton>(context, offers, "OmamoriButton", values.omamori, "ui_shop_charm", true, dialogs);
  // Comes after the last BuildOffer call, so that all six cards are children of the column when it
  // is laid out.
  column.Arrange();
}
