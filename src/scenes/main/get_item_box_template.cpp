/*
 * Builds one result tile: a background, a picture and a unit count in the lower right corner, with
 * a GetItemBox that points at the picture and the count so they can be filled later.
 */
#include "scenes/main/get_item_box_template.h"

#include "catalogue/get_item_box.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3B1F4A);

}  // namespace

GameObject& GetItemBoxTemplate::Build(GameObject& parent) {
  GameObject& box = parent.CreateChild(Name);
  box.AnchorAt({0.5f, 0.5f}, Size);
  box.AddComponent<Image>().sprite = "ui_result_box";
  Image& art = UiBuilder::Decoration(box, "Picture", "", {0.5f, 0.5f}, {100, 100}, {0, 8});
  art.preserveAspect = true;
  GameObject& picture = art.gameObject();
  // No goods are chosen yet, so the picture starts hidden; only the empty tile is seen until it is
  // switched on.
  picture.SetActive(false);
  Text& count = UiBuilder::Label(box, "Count", "", 40, Color::White(), {1.0f, 0.0f}, {100, 50}, {-56, 28});
  count.alignH = TextAlignH::Right;
  count.bold = true;
  count.outlineColor = kInk;
  count.outlineWidth = 4;
  auto& result = box.AddComponent<GetItemBox>();
  result.numOfItemText = &count;
  result.inBoxItemImage = picture.GetComponent<Image>();
  return box;
}
