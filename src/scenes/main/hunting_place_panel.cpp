/*
 * Builds the list of districts to choose from and the question that a chosen card brings up. Build
 * makes one card per catalogue area from a template and registers it with AreaManager; BuildDialog
 * makes a single dialog and gives it to the registered cards. Build therefore has to run first,
 * since BuildDialog reaches only the cards already in the list, and the dialog layer has to exist
 * before BuildDialog.
 */
#include "scenes/main/hunting_place_panel.h"

#include <stdexcept>
#include <string>

#include "catalogue/area_button.h"
#include "catalogue/area_manager.h"
#include "catalogue/area_select_dialog.h"
#include "platform/game_object.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/scroll_view.h"
#include "platform/template_library.h"
#include "platform/text.h"
#include "presentation/sibling_cover.h"
#include "scenes/game_content.h"
#include "scenes/main/area_button_template.h"
#include "scenes/main/dialog_window.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3B1F4A);

}  // namespace

void HuntingPlacePanel::BuildDialog(const MainBuildContext& context) {
  GameObject* layer = context.safeArea.FindChild("Dialogs");
  if (layer == nullptr) throw std::logic_error("the district question goes on the dialog layer \"Dialogs\"");
  constexpr Vec2 kPanel{600, 600};
  constexpr Vec2 kButton{240, 100};
  GameObject& window = DialogWindow::BuildFrame(*layer, "AreaSelectDialog", kPanel);
  GameObject& panel = *window.FindChild("Panel");
  Text& question = UiBuilder::Label(panel, "Text", context.content.values.dialogs.areaSelectText,
                                    DialogWindow::BodyFontSize, kInk, {0.5f, 1.0f}, {540, 60}, {0, -60});
  question.wrap = false;
  GameObject& picture = UiBuilder::Picture(panel, "Picture", "", {0.5f, 1.0f}, {180, 180}, {0, -190});
  // Name, picture and time are left blank because the one window serves all the districts; the
  // dialog keeps pointers to them to fill in.
  Text& name = UiBuilder::Label(panel, "AreaName", "", 44, kInk, {0.5f, 1.0f}, {540, 60}, {0, -320});
  name.bold = true;
  Text& time = UiBuilder::Label(panel, "Time", "", 32, kInk, {0.5f, 1.0f}, {540, 44}, {0, -380});
  UiBuilder::CaptionButton(panel, "YesButton", "はい", "ui_button_primary", {0.5f, 0.0f}, kButton, {-135, 85});
  UiBuilder::CaptionButton(panel, "NoButton", "いいえ", "ui_button_secondary", {0.5f, 0.0f}, kButton, {135, 85},
                           Color::FromHex(0x3E2417));
  auto& dialog = window.AddComponent<AreaSelectDialog>();
  dialog.areaNameText = &name;
  dialog.timeText = &time;
  dialog.areaImage = picture.GetComponent<Image>();
  // The dialog receives its buttons in this order, yes before no.
  DialogWindow::Attach(context, window, dialog, {"Panel/YesButton", "Panel/NoButton"},
                       DialogWindow::CloseEnd::Inactivate);
  // The pointers are used unchecked, which holds because Build throws rather than register a card
  // without an AreaButton.
  for (AreaButton* button : context.Manager<AreaManager>().areaButtons) button->areaSelectDialog = &dialog;
}

void HuntingPlacePanel::Build(const MainBuildContext& context) {
  GameObject& view = context.Screen(0).CreateChild("HuntingPlace");
  // Choosing and collecting take turns on the collection screen, so while a district is to be chosen the list has
  // the screen to itself: its heading stands where the district's caption stands during a collection, the cards
  // four to a line below it. The caption and the last collection's result (which stands until the next countdown)
  // are out of sight meanwhile.
  constexpr float kTop = 16;
  constexpr float kHeading = 96;
  // The list starts 16 below the heading's lower edge, 96 + 16.
  constexpr float kListTop = 112;
  constexpr float kListHeight = 780;
  // The view is 112 + 780 = 892 tall and is placed by its centre, so it sits 16 + 446 = 462 below
  // the screen's top.
  view.AnchorAt({0.5f, 1.0f}, {700, kListTop + kListHeight}, {0, -(kTop + (kListTop + kListHeight) / 2)});
  // These are object names of neighbours on the same screen; they have to follow any renaming
  // there.
  view.AddComponent<SiblingCover>().covered = {"ItemBoxView", "Collection"};
  GameObject& band = UiBuilder::Decoration(view, "HeadingBand", "ui_collect_caption", {0.5f, 1.0f}, {660, kHeading},
                                           {0, -kHeading / 2}).gameObject();
  Text& heading = UiBuilder::Label(band, "Heading", context.content.values.collection.chooseHeading, 40,
                                   Color::White(), {0.5f, 0.5f}, {620, 70});
  heading.bold = true;
  heading.wrap = false;
  heading.outlineColor = kInk;
  heading.outlineWidth = 5;
  GameObject& list = view.CreateChild("List");
  // Counted from the view's top: 112 + 390 = 502 down to the list's centre.
  list.AnchorAt({0.5f, 1.0f}, {700, kListHeight}, {0, -(kListTop + kListHeight / 2)});
  // The cards go into the returned content object, which scrolls inside the list, not into the
  // list itself.
  GameObject& content = UiBuilder::ScrollContent(list, "ui_panel");
  auto& grid = content.AddComponent<GridLayout>();
  grid.columns = 4;
  grid.cellSize = AreaButtonTemplate::Size;
  grid.spacing = {10, 12};
  grid.padding = {15, 14};
  // The content's height follows the number of lines, so nine areas in four columns give three
  // lines to scroll through.
  grid.resizeToFit = true;

  auto& areas = context.Manager<AreaManager>();
  areas.huntingPlaceView = &view;
  const auto& areaList = context.content.catalogue.areas.AreaList();
  for (std::size_t i = 0; i < areaList.size(); ++i) {
    GameObject* copy = context.templates.Instantiate(AreaButtonTemplate::Name, content);
    // A missing template stops the build here, before the copy is used.
    if (copy == nullptr) throw std::logic_error("the district list needs the template \"AreaButton\"");
    copy->SetName("Area" + std::to_string(i));
    auto* button = copy->GetComponent<AreaButton>();
    if (button == nullptr) throw std::logic_error("the template \"AreaButton\" has no AreaButton");
    // The card is tied to its area by name and looks it up in the catalogue it points to, so the
    // catalogue has to outlive the cards.
    button->areaName = areaList[i].AreaName();
    button->areaDataBase = &context.content.catalogue.areas;
    areas.areaButtons.push_back(button);
  }
  // Done once, after the last card is in, so that the whole list is counted and placed.
  grid.Arrange();
}
