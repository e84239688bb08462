/*
 * Lays out the card from its left edge and then adds the BelongingItemButton component, which
 * receives pointers to the finished parts. The texts and the picture start empty, to be filled per
 * goods.
 */
#include "scenes/main/belonging_item_button_template.h"

#include "market/belonging_item_button.h"
#include "platform/button.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3B1F4A);
constexpr Color kPrice = Color::FromHex(0xB5481B);

// The offset runs from the middle of the card's left edge to the label's centre, so a left-aligned
// text starts at offset.x - size.x / 2. Name (335 - 200) and Price (235 - 100) thus both start at
// 135, clear of the picture, which ends at 120. Changing a width means moving the offset by half
// as much.
Text& OneLine(GameObject& card, const char* name, float fontSize, Color color, Vec2 size, Vec2 offset,
              TextAlignH align = TextAlignH::Left) {
  Text& label = UiBuilder::Label(card, name, "", fontSize, color, {0.0f, 0.5f}, size, offset);
  label.wrap = false;
  label.alignH = align;
  return label;
}

}  // namespace

GameObject& BelongingItemButtonTemplate::Build(GameObject& parent) {
  GameObject& card = parent.CreateChild(Name);
  card.AnchorAt({0.5f, 0.5f}, Size);
  card.AddComponent<Image>().sprite = "ui_button_secondary";
  auto& button = card.AddComponent<Button>();
  Image& picture = UiBuilder::Decoration(card, "Picture", "", {0.0f, 0.5f}, {100, 100}, {70, 4});
  Text& name = OneLine(card, "Name", 30, kInk, {400, 44}, {335, 26});
  name.bold = true;
  Text& price = OneLine(card, "Price", 26, kPrice, {200, 36}, {235, -26});
  price.bold = true;
  Text& goal = OneLine(card, "Goal", 26, kInk, {180, 36}, {445, -26});
  Text& count = OneLine(card, "Count", 38, kInk, {120, 56}, {590, 0}, TextAlignH::Right);
  count.bold = true;

  auto& entry = card.AddComponent<BelongingItemButton>();
  entry.nameText = &name;
  entry.image = &picture;
  entry.sellingPrice = &price;
  entry.salesGoal = &goal;
  entry.numOfItemText = &count;
  entry.okButton = &button;
  return card;
}
