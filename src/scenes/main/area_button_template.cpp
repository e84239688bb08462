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

}  // namespace

GameObject& AreaButtonTemplate::Build(GameObject& parent) {
  GameObject& card = parent.CreateChild(Name);
  card.AnchorAt({0.5f, 0.5f}, Size);
  card.AddComponent<Image>().sprite = "ui_button_secondary";
  auto& button = card.AddComponent<Button>();
  button.interactable = false;
  GameObject& picture = UiBuilder::Picture(card, "Picture", "", {0.0f, 0.5f}, {64, 64}, {42, 12});
  picture.GetComponent<Image>()->raycastTarget = false;
  Text& name = UiBuilder::Label(card, "Name", "", 26, kInk, {1.0f, 0.5f}, {92, 40}, {-50, 22});
  name.bold = true;
  name.wrap = false;
  Text& time = UiBuilder::Label(card, "Time", "", 22, kInk, {0.5f, 0.0f}, {150, 32}, {0, 22});
  time.wrap = false;

  GameObject& lock = card.CreateChild("Lock");
  lock.StretchToParent();
  auto& dim = lock.AddComponent<Image>();
  dim.sprite = "ui_dim";
  dim.raycastTarget = false;
  GameObject& padlock = UiBuilder::Picture(lock, "Padlock", "ui_lock", {0.0f, 0.5f}, {56, 56}, {42, 12});
  if (auto* lockImage = padlock.GetComponent<Image>(); lockImage != nullptr) lockImage->raycastTarget = false;

  auto& area = card.AddComponent<AreaButton>();
  area.areaText = &name;
  area.timeText = &time;
  area.areaImage = picture.GetComponent<Image>();
  area.areaSelectButton = &button;
  area.lockCover = &lock;
  return card;
}
