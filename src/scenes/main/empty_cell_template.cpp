#include "scenes/main/empty_cell_template.h"

#include "catalogue/item_controller.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/image.h"

GameObject& EmptyCellTemplate::Build(GameObject& parent) {
  GameObject& cell = parent.CreateChild(ObjectName);
  cell.AnchorAt({0.5f, 0.5f}, {60, 60});
  cell.AddComponent<ItemController>();
  cell.AddComponent<Image>().color = Color::Clear();
  return cell;
}
