/*
 * Builds the panel from the top down, a button row and then a scrolled one-column list, and gives
 * the pieces to BelongingViewManager. No goods are listed here: the manager gets the list's
 * content object and the name of the entry template. The panel is hidden once it is wired.
 */
#include "scenes/main/belonging_panel.h"

#include "market/belonging_view_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/belonging_item_button_template.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3B1F4A);
// Height of the strip for the title and buttons. Their offset of -kTopRow / 2 centres them in it,
// and the list begins right below.
constexpr float kTopRow = 110;

}  // namespace

void BelongingPanel::Build(const MainBuildContext& context) {
  const SceneValues::Belongings& values = context.content.values.belongings;
  GameObject& view = context.safeArea.CreateChild("Belongings");
  view.AnchorAt({0.5f, 0.0f}, {720, Height});
  // Its position is its bottom edge, which the slide brings to the bottom of the screen.
  view.pivot = {0.5f, 0.0f};
  view.AddComponent<Image>().sprite = "ui_panel";
  // Over the tab bar and the debug row, under the dialogs.
  auto& layer = view.AddComponent<Canvas>();
  // Without its own sorting the panel would be drawn in the order of its parent canvas. Within
  // "Forward", 15 puts it over the debug row, which uses 5.
  layer.overrideSorting = true;
  layer.sortingLayer = "Forward";
  layer.sortingOrder = 15;

  Text& title = UiBuilder::Label(view, "Title", values.title, 42, kInk, {0.0f, 1.0f}, {220, 60}, {140, -kTopRow / 2});
  title.bold = true;
  title.wrap = false;
  Button& autoSelect = UiBuilder::CaptionButton(view, "AutoSelectButton", values.autoSelectCaption,
                                                "ui_button_primary", {1.0f, 1.0f}, {230, 88}, {-330, -kTopRow / 2});
  Button& close = UiBuilder::CaptionButton(view, "CloseButton", values.closeCaption, "ui_button_secondary",
                                           {1.0f, 1.0f}, {170, 88}, {-105, -kTopRow / 2}, Color::FromHex(0x3E2417));

  GameObject& list = view.CreateChild("List");
  // 820 - 110 - 20 leaves 690 for the list, with the 20 as a margin at the bottom. The offset
  // below points to the list's centre, -(110 + 345) = -455 from the panel's top.
  const float listHeight = Height - kTopRow - 20;
  list.AnchorAt({0.5f, 1.0f}, {690, listHeight}, {0, -(kTopRow + listHeight / 2)});
  GameObject& content = UiBuilder::ScrollContent(list, "ui_panel_dark");
  auto& grid = content.AddComponent<GridLayout>();
  grid.columns = 1;
  grid.cellSize = BelongingItemButtonTemplate::Size;
  grid.spacing = {0, 10};
  grid.padding = {10, 10};
  // The content has to grow with its entries, or a long list would have nothing to scroll.
  grid.resizeToFit = true;

  auto& manager = context.Manager<BelongingViewManager>();
  manager.belongingView = &view;
  manager.belongingItemButton = BelongingItemButtonTemplate::Name;
  manager.belongingItemView = &content;
  manager.autoSelectButton = &autoSelect;
  manager.closeButton = &close;
  view.SetActive(false);
}
