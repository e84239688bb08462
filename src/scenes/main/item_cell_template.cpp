/*
 * Builds a 60 by 60 goods cell whose ItemController points at the Image on a child.
 */
#include "scenes/main/item_cell_template.h"

#include "catalogue/item_controller.h"
#include "platform/game_object.h"
#include "platform/image.h"

GameObject& ItemCellTemplate::Build(GameObject& parent) {
  GameObject& cell = parent.CreateChild(Name);
  cell.AnchorAt({0.5f, 0.5f}, {60, 60});
  auto& controller = cell.AddComponent<ItemController>();
  GameObject& picture = cell.CreateChild("Picture");
  // 128 * 0.45 is 57.6, just inside the 60-unit cell.
  picture.localScale = {PictureScale, PictureScale};
  controller.itemImage = &picture.AddComponent<Image>();
  return cell;
}
