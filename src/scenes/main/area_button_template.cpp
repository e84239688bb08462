/*
 * Builds the card's parts first and adds the AreaButton component last, so its pointers can be set
 * to parts that already exist. A new card has no picture, name or time yet and starts in the
 * locked state.
 */
#include "scenes/main/area_button_template.h"

#include "catalogue/area_button.h"
#include "platform/button.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3B1F4A);
constexpr float kPicture = 80;

}  // namespace

GameObject& AreaButtonTemplate::Build(GameObject& parent) {
  GameObject& card = parent.CreateChild(Name);
  card.AnchorAt({0.5f, 0.5f}, Size);
  card.AddComponent<Image>().sprite = "ui_button_secondary";
  auto& button = card.AddComponent<Button>();
  // Matches the "Lock" cover below, which starts out shown; opening a district has to change both.
  button.interactable = false;
  Image& picture = UiBuilder::Decoration(card, "Picture", "", {0.5f, 1.0f}, {kPicture, kPicture}, {0, -56});
  Text& name = UiBuilder::Label(card, "Name", "", 28, kInk, {0.5f, 0.0f}, {150, 40}, {0, 64});
  name.bold = true;
  name.wrap = false;
  Text& time = UiBuilder::Label(card, "Time", "", 22, kInk, {0.5f, 0.0f}, {150, 30}, {0, 30});
  time.wrap = false;

  // Created after the picture and texts so that it lies over them. The padlock repeats the
  // picture's anchor and offset, which keeps the two centred on each other.
  GameObject& lock = card.CreateChild("Lock");
  lock.StretchToParent();
  auto& dim = lock.AddComponent<Image>();
  dim.sprite = "ui_card_dim";
  dim.raycastTarget = false;
  UiBuilder::Decoration(lock, "Padlock", "ui_lock", {0.5f, 1.0f}, {64, 64}, {0, -56});

  auto& area = card.AddComponent<AreaButton>();
  area.areaText = &name;
  area.timeText = &time;
  area.areaImage = &picture;
  area.areaSelectButton = &button;
  area.lockCover = &lock;
  return card;
}
