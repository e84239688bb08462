/*
 * Builds one background picture that takes no touches, leaving the pointer to the goods layer over
 * it.
 */
#include "scenes/main/bag_cell_template.h"

#include "platform/game_object.h"
#include "platform/image.h"

GameObject& BagCellTemplate::Build(GameObject& parent) {
  GameObject& cell = parent.CreateChild(Name);
  cell.AnchorAt({0.5f, 0.5f}, {60, 60});
  auto& image = cell.AddComponent<Image>();
  image.sprite = "ui_mat_empty";
  image.raycastTarget = false;
  return cell;
}
