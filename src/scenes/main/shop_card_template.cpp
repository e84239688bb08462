/*
 * Builds the shared card for one shop offer under a given parent and returns its root object,
 * which carries both the background picture and the button. The texts get the width that icon and
 * price plate leave over, and the child names form the paths by which the shop panel later fills
 * the parts.
 */
#include "scenes/main/shop_card_template.h"

#include "platform/button.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);    // darkBrown
constexpr Color kBrown = Color::FromHex(0x7A4A2C);  // brown
constexpr Vec2 kIcon{96, 96};
constexpr Vec2 kPlate{220, 80};
constexpr float kInset = 14;
constexpr float kTextLeft = kInset + kIcon.x + 16;
// What is left between icon and plate: the text starts at 14 + 96 + 16 = 126, and 680 - 126 - 220
// - 14 - 12 leaves 308, so a wider plate narrows both texts.
constexpr float kTextWidth = ShopCardTemplate::Size.x - kTextLeft - kPlate.x - kInset - 12;

}  // namespace

GameObject& ShopCardTemplate::Build(GameObject& parent) {
  GameObject& card = parent.CreateChild(Name);
  card.AnchorAt({0.5f, 0.5f}, Size);
  card.AddComponent<Image>().sprite = "ui_shop_card";
  card.AddComponent<Button>();
  // Everything on the card lets touches through to the card itself, so the tutorial's switch covers it whole.
  UiBuilder::Decoration(card, "Icon", "", {0.0f, 0.5f}, kIcon, {kInset + kIcon.x / 2, 0});
  Text& name = UiBuilder::Label(card, "Name", "", 27, kInk, {0.0f, 0.5f}, {kTextWidth, 42},
                                {kTextLeft + kTextWidth / 2, 20});
  name.bold = true;
  name.wrap = false;
  name.alignH = TextAlignH::Left;
  Text& caption = UiBuilder::Label(card, "Caption", "", 22, kBrown, {0.0f, 0.5f}, {kTextWidth, 32},
                                   {kTextLeft + kTextWidth / 2, -22});
  caption.wrap = false;
  caption.alignH = TextAlignH::Left;

  GameObject& plate = UiBuilder::Decoration(card, "Price", "ui_button_green", {1.0f, 0.5f}, kPlate,
                                            {-kInset - kPlate.x / 2, 0})
                          .gameObject();
  UiBuilder::Decoration(plate, "Currency", "ui_coin", {0.0f, 0.5f}, {38, 38}, {30, 4});
  // Anchored to the plate's right edge: 166 wide around -89, it ends 6 short of that edge and
  // starts 48 from the left, about where the coin ends.
  Text& price = UiBuilder::Label(plate, "Text", "", 26, Color::White(), {1.0f, 0.5f}, {166, 56}, {-89, 4});
  price.bold = true;
  price.wrap = false;
  price.outlineColor = kInk;
  price.outlineWidth = 3;
  return card;
}
