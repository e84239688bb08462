/*
 * Builds two layers of the same size, background cells first and goods over them, and hands both
 * to ItemManager. The bag is built in either mode and merely hidden in the other one, so the
 * manager's pointers are set regardless.
 */
#include "scenes/main/bag_panel.h"

#include "catalogue/item_box.h"
#include "catalogue/item_manager.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "scenes/main/main_build_context.h"

namespace {

// Ten columns need 10*60 + 9*8 + 2*4 = 680 of the 700 width; four rows need 272 of the 280 height.
constexpr Vec2 kArea{700, 280};

// Both layers go through this one setup, because goods line up with their cells only while the two
// grids match.
GridLayout& Grid(GameObject& o) {
  o.StretchToParent();
  auto& grid = o.AddComponent<GridLayout>();
  grid.columns = 10;
  grid.cellSize = {60, 60};
  grid.spacing = {8, 8};
  grid.padding = {4, 4};
  return grid;
}

}  // namespace

void BagPanel::Build(const MainBuildContext& context) {
  GameObject& bag = context.Screen(0).CreateChild("Bag");
  bag.AnchorAt({0.5f, 0.0f}, kArea, {0, 480});
  auto& manager = context.Manager<ItemManager>();

  GameObject& cells = bag.CreateChild("Cells");
  Grid(cells);
  GameObject& items = bag.CreateChild("Items");
  GridLayout& grid = Grid(items);
  // The bag's area takes the pointer, so a finger sliding between cells is still inside it.
  items.AddComponent<Image>().color = Color::Clear();
  auto& box = items.AddComponent<ItemBox>();
  box.gridLayoutGroup = &grid;

  manager.itemBox = &items;
  manager.itemBoxCells = &cells;
  bag.SetActive(manager.itemBoxMode == ItemManager::ItemBoxMode::TreasureHunt);
}
