/*
 * Builds the library's goods view: a strip of pages, six cells to a page, with previous and next
 * buttons and a page counter beneath. Build works from the outside in, Page filling one ItemPage
 * and Cell one ItemSelectButton, and each level stores pointers to the parts below it, so the
 * cells can be reached from ItemSelectPanel through itemPageList. The page count comes from the
 * content values and sets the strip's width, its columns and the number of pages alike. The cells'
 * itemDialog is not set here but by LibraryPanel::WireItemDialog, once the goods card exists.
 */
#include "scenes/main/library_goods_panel.h"

#include <string>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/library_panel.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/main_start_order.h"
#include "scenes/ui_builder.h"
#include "story/item_page.h"
#include "story/item_select_button.h"
#include "story/item_select_panel.h"
#include "story/library_manager.h"
#include "story/page_scroll_rect.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);  // darkBrown
constexpr Color kGreyDeep = Color::FromHex(0x8D8279);
constexpr Vec2 kPage{660, 620};
constexpr float kPagesTop = 120;
constexpr Vec2 kCell{196, 240};
constexpr Vec2 kCellGap{16, 20};
constexpr int kCellColumns = 3;
constexpr float kGoodsTop = 96;
// Every district has six goods.
constexpr int kCellsPerPage = 6;
// The page frame ends at 120 + 620 = 740, so the arrows start 20 below it.
constexpr float kNavTop = 760;
constexpr Vec2 kArrow{170, 96};

ItemSelectButton& Cell(const MainBuildContext& context, GameObject& goods, int index) {
  GameObject& cell = UiBuilder::Picture(goods, "Item" + std::to_string(index), "ui_library_cell", {0.5f, 0.5f}, kCell);
  auto& select = cell.AddComponent<ItemSelectButton>();
  select.itemSelectButton = &cell.AddComponent<Button>();
  select.itemDataBase = &context.content.catalogue.items;
  select.itemImage = &UiBuilder::Decoration(cell, "Picture", "", {0.5f, 1.0f}, {128, 128}, {0, -(18 + 64)});
  select.itemImage->preserveAspect = true;
  Text& name = UiBuilder::Label(cell, "Name", "", 24, kInk, {0.5f, 0.0f}, {180, 76}, {0, 12 + 38});
  name.bold = true;
  select.itemName = &name;
  // Takes the same box as the name, so the two must not show together.
  Text& unknown = UiBuilder::Label(cell, "Unknown", "??????", 28, kGreyDeep, {0.5f, 0.0f}, {180, 76}, {0, 12 + 38});
  unknown.bold = true;
  unknown.wrap = false;
  select.unknownName = &unknown.gameObject();
  GameObject& medal =
      UiBuilder::Decoration(cell, "Medal", "ui_library_medal", {1.0f, 1.0f}, {60, 60}, {-32, -32}).gameObject();
  medal.SetActive(false);
  select.medal = &medal;
  // Comes last so that the picture, both names and the medal are already wired when it runs.
  select.Hide();
  return select;
}

ItemPage& Page(const MainBuildContext& context, GameObject& content, int index) {
  GameObject& page = content.CreateChild("Page" + std::to_string(index));
  auto& itemPage = page.AddComponent<ItemPage>();
  itemPage.itemDataBase = &context.content.catalogue.items;
  Text& area = UiBuilder::Label(page, "AreaText", "", 44, kInk, {0.5f, 1.0f}, {600, 70}, {0, -(18 + 35)});
  area.bold = true;
  area.wrap = false;
  itemPage.areaText = &area;
  GameObject& goods = page.CreateChild("Goods");
  // Rounds up: (6 + 3 - 1) / 3 is 2 rows, which makes the block 3 * 196 + 2 * 16 = 620 wide and 2
  // * 240 + 20 = 500 tall, ending 596 down the 620-unit page.
  const int rows = (kCellsPerPage + kCellColumns - 1) / kCellColumns;
  const Vec2 size{kCellColumns * kCell.x + (kCellColumns - 1) * kCellGap.x, rows * kCell.y + (rows - 1) * kCellGap.y};
  goods.AnchorAt({0.5f, 1.0f}, size, {0, -(kGoodsTop + size.y / 2)});
  auto& layout = goods.AddComponent<GridLayout>();
  layout.columns = kCellColumns;
  layout.cellSize = kCell;
  layout.spacing = kCellGap;
  for (int i = 0; i < kCellsPerPage; ++i) itemPage.itemSelectButtonList.push_back(&Cell(context, goods, i));
  return itemPage;
}

}  // namespace

void LibraryGoodsPanel::Build(const MainBuildContext& context, GameObject& panel) {
  const SceneValues::Library& values = context.content.values.library;
  auto& library = context.Manager<LibraryManager>();
  auto& goodsPanel = panel.AddComponent<ItemSelectPanel>();
  // The start order comes from the shared MainStartOrder list, not from when this panel happens to
  // be built.
  goodsPanel.SetExecutionOrder(MainStartOrder::Of(MainManager::ItemSelectPanel));
  goodsPanel.areaDataBase = &context.content.catalogue.areas;
  library.itemSelectPanel = &goodsPanel;
  library.itemBackButton = &LibraryPanel::BuildTopRow(context, panel, values.itemCaption);

  GameObject& view =
      UiBuilder::Picture(panel, "Pages", "ui_library_page", {0.5f, 1.0f}, kPage, {0, -(kPagesTop + kPage.y / 2)});
  auto& strip = view.AddComponent<PageScrollRect>();
  strip.minDragAmount = values.minDragAmount;
  strip.maxPageNum = values.maxPageNum;
  GameObject& content = view.CreateChild("Content");
  // Anchored and pivoted at the top left corner, so that at offset 0 the first page fills the view
  // and the others run off to the right.
  content.anchorMin = {0.0f, 1.0f};
  content.anchorMax = {0.0f, 1.0f};
  content.pivot = {0.0f, 1.0f};
  content.sizeDelta = {static_cast<float>(values.maxPageNum) * kPage.x, kPage.y};
  auto& row = content.AddComponent<GridLayout>();
  // One column per page keeps the strip on a single line. No spacing is set and the width above
  // allows for none: page 2 starts at 2 * 660 = 1320.
  row.columns = values.maxPageNum;
  row.cellSize = kPage;
  strip.content = &content;
  goodsPanel.pageScrollRect = &strip;
  for (int i = 0; i < values.maxPageNum; ++i) goodsPanel.itemPageList.push_back(&Page(context, content, i));

  goodsPanel.leftButton = &UiBuilder::CaptionButton(panel, "LeftButton", values.previousCaption, "ui_button_primary",
                                                    {0.5f, 1.0f}, kArrow, {-220, -(kNavTop + kArrow.y / 2)});
  goodsPanel.rightButton = &UiBuilder::CaptionButton(panel, "RightButton", values.nextCaption, "ui_button_primary",
                                                     {0.5f, 1.0f}, kArrow, {220, -(kNavTop + kArrow.y / 2)});
  Text& counter =
      UiBuilder::Label(panel, "PageText", "", 44, kInk, {0.5f, 1.0f}, {220, 80}, {0, -(kNavTop + kArrow.y / 2)});
  counter.bold = true;
  counter.wrap = false;
  goodsPanel.pageNumText = &counter;
  // Writes the counter's first text, so it has to follow the setting of pageNumText.
  goodsPanel.UpdatePageText(0);
}
