/*
 * Builds the countdown and result views, the tab's badge and the two dialogs, and hands the parts
 * to ItemManager; only the district's caption goes to AreaManager. Build, BuildBadge and
 * BuildDialogs are separate calls because they hang on different parents: the badge needs the tab
 * and the dialogs need the dialog layer, and a missing parent throws. The groups, the badge and
 * the dialogs start hidden, so nothing of a collection shows until its state asks for it.
 */
#include "scenes/main/collection_panel.h"

#include <stdexcept>
#include <string>

#include "catalogue/area_manager.h"
#include "catalogue/get_item_box.h"
#include "catalogue/goto_gem_shop_dialog.h"
#include "catalogue/item_box_view.h"
#include "catalogue/item_manager.h"
#include "catalogue/skip_collect_dialog.h"
#include "catalogue/toritate_anim.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/template_library.h"
#include "platform/text.h"
#include "presentation/collecter_march.h"
#include "scenes/game_content.h"
#include "scenes/main/dialog_window.h"
#include "scenes/main/get_item_box_template.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/two_button_dialog_template.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3B1F4A);
constexpr Vec2 kWideButton{380, 110};
// Shared by the street picture, the march and the spacing of the figures, so that the walkers and
// the street keep the same bounds.
constexpr float kStreetWidth = 680.0f;

// Puts the cost in place of each "{cost}", so "Skip: {cost}" with a cost of 5 becomes "Skip: 5". A
// text without the marker comes back unchanged.
std::string WithCost(std::string text, std::int32_t cost) {
  const std::string marker = "{cost}";
  // The next search starts at the number just inserted. A number cannot form a new marker, so the
  // loop ends.
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
    text.replace(at, marker.size(), std::to_string(cost));
  }
  return text;
}

// The y is the distance from the parent's top edge to the heading's centre, negative going down.
// The dark outline keeps the white letters readable on a light picture.
Text& Heading(GameObject& parent, const std::string& text, float y) {
  Text& heading = UiBuilder::Label(parent, "Heading", text, 44, Color::White(), {0.5f, 1.0f}, {640, 64}, {0, y});
  heading.bold = true;
  heading.outlineColor = kInk;
  heading.outlineWidth = 5;
  heading.wrap = false;
  return heading;
}

// Runs in both item box modes, since the caption names the district rather than the state of a
// collection.
void BuildCaption(const MainBuildContext& context, GameObject& screen) {
  GameObject& view = UiBuilder::Decoration(screen, "ItemBoxView", "ui_collect_caption", {0.5f, 1.0f}, {660, 96},
                                        {0, -64}).gameObject();
  GameObject& picture = UiBuilder::Decoration(view, "Picture", "ui_collect_place", {0.0f, 0.5f}, {76, 76}, {56, 0}).gameObject();
  Text& caption = UiBuilder::Label(view, "Caption", "", 46, Color::White(), {0.5f, 0.5f}, {460, 70}, {20, 0});
  caption.bold = true;
  caption.outlineColor = kInk;
  caption.outlineWidth = 5;
  caption.wrap = false;
  auto& itemBoxView = view.AddComponent<ItemBoxView>();
  itemBoxView.placeImage = picture.GetComponent<Image>();
  itemBoxView.placeCaptionText = &caption;
  context.Manager<AreaManager>().itemBoxView = &itemBoxView;
  // A first start names no district until one is chosen.
  view.SetActive(false);
}

// The figures share the street evenly, with a gap at both ends as wide as those between them. With
// 3 figures the spacing is 680 / 4 = 170, which puts them at -170, 0 and 170 from the centre. A
// count of zero leaves the street empty without dividing by zero, thanks to the + 1.
void BuildStreet(const MainBuildContext& context, GameObject& group, ItemManager& items) {
  GameObject& street = UiBuilder::Decoration(group, "Street", "ui_collect_street", {0.5f, 1.0f},
                                          {kStreetWidth, 190}, {0, -245}).gameObject();
  auto& animator = street.AddComponent<Animator>();
  // The figures start in the idle state; ToritateAnim and CollecterMarch share this one animator,
  // so a change to it reaches both.
  animator.SetBool("idle", true);
  auto& anim = street.AddComponent<ToritateAnim>();
  anim.anim = &animator;
  auto& march = street.AddComponent<CollecterMarch>();
  march.animator = &animator;
  march.width = kStreetWidth;
  const std::int32_t figures = context.content.values.collection.collectorFigureCount;
  const float spacing = kStreetWidth / static_cast<float>(figures + 1);
  for (std::int32_t i = 0; i < figures; ++i) {
    const float x = -kStreetWidth / 2 + spacing * static_cast<float>(i + 1);
    GameObject& figure = UiBuilder::Decoration(street, "Collecter" + std::to_string(i), "ui_collect_figure",
                                               {0.5f, 0.5f}, {78, 78}, {x, 10})
                             .gameObject();
    // Both components get the same figures in the same order, left to right, so an index means the
    // same figure in either list.
    anim.collecters.push_back(&figure);
    march.figures.push_back(&figure);
  }
  items.toritateAnim = &anim;
}

// Everything for the countdown hangs under one group, which is the only entry added to
// inProgressObjects here. A new part of this view belongs under the group, so that it is shown and
// hidden with the rest.
void BuildInProgress(const MainBuildContext& context, GameObject& collection, ItemManager& items) {
  GameObject& group = collection.CreateChild("InProgress");
  group.StretchToParent();
  // The collectors are out only while the countdown runs.
  BuildStreet(context, group, items);
  Heading(group, context.content.values.collection.inProgressHeading, -400);
  Text& time = UiBuilder::Label(group, "RemainingTime", "", 64, kInk, {0.5f, 1.0f}, {600, 90}, {0, -490});
  time.bold = true;
  time.wrap = false;
  GameObject& gauge =
      UiBuilder::Decoration(group, "Gauge", "ui_gauge_back", {0.5f, 1.0f}, {560, 44}, {0, -570}).gameObject();
  // The fill is 12 smaller than its back in both directions, which leaves a rim of 6 all round. It
  // fills horizontally from an amount of 0, so the gauge starts empty.
  Image& fillImage = UiBuilder::Decoration(gauge, "Fill", "ui_gauge_fill", {0.5f, 0.5f}, {548, 32});
  fillImage.fillMethod = FillMethod::Horizontal;
  fillImage.fillAmount = 0.0f;
  // The cost is written into the caption while building, so items.skipGemCost must already hold
  // its value when Build runs.
  Button& skip = UiBuilder::CaptionButton(group, "SkipButton",
                                          WithCost(context.content.values.collection.skipCaption, items.skipGemCost),
                                          "ui_button_green", {0.5f, 1.0f}, kWideButton, {0, -690});
  items.remainingTimeText = &time;
  items.remainingTimeGauge = &fillImage;
  items.skipButton = &skip;
  items.inProgressObjects.push_back(&group);
  group.SetActive(false);
}

// The result boxes are made up front, as many as the content asks for, and kept in ItemManager.
// The manager thus fills existing boxes and need not create any when a collection ends.
void BuildCompleted(const MainBuildContext& context, GameObject& collection, ItemManager& items) {
  GameObject& group = collection.CreateChild("Completed");
  group.StretchToParent();
  Heading(group, context.content.values.collection.completedHeading, -185);
  GameObject& boxes = UiBuilder::Decoration(group, "ResultBoxes", "ui_panel", {0.5f, 1.0f}, {680, 360}, {0, -420}).gameObject();
  auto& grid = boxes.AddComponent<GridLayout>();
  grid.columns = 4;
  grid.cellSize = GetItemBoxTemplate::Size;
  grid.spacing = {12, 12};
  grid.padding = {22, 22};
  for (std::int32_t i = 0; i < context.content.values.collection.resultBoxCount; ++i) {
    // The "GetItemBox" template has to be in the library before this runs. The boxes are pushed in
    // creation order, so getItemBox[2] is the object named "GetItemBox2".
    GameObject* copy = context.templates.Instantiate(GetItemBoxTemplate::Name, boxes);
    if (copy == nullptr) throw std::logic_error("the collection result needs the template \"GetItemBox\"");
    copy->SetName("GetItemBox" + std::to_string(i));
    items.getItemBox.push_back(copy->GetComponent<GetItemBox>());
  }
  // Comes after the loop because the grid can place only the boxes it already has.
  grid.Arrange();
  Button& take = UiBuilder::CaptionButton(group, "GetItemButton", context.content.values.collection.takeCaption,
                                          "ui_button_primary", {0.5f, 1.0f}, kWideButton, {0, -700});
  items.getItemButton = &take;
  items.completedObjects.push_back(&group);
  group.SetActive(false);
}

// DialogPanel::Build creates this layer, so it has to run before BuildDialogs.
GameObject& Layer(const MainBuildContext& context) {
  GameObject* layer = context.safeArea.FindChild("Dialogs");
  if (layer == nullptr) throw std::logic_error("the collection's dialogs go on the dialog layer \"Dialogs\"");
  return *layer;
}

// Renaming the copy tells the two dialogs apart in the object tree and in the errors DialogWindow
// raises while wiring them.
GameObject& TwoButtonCopy(const MainBuildContext& context, const char* name) {
  GameObject* copy = context.templates.Instantiate(TwoButtonDialogTemplate::Name, Layer(context));
  if (copy == nullptr) throw std::logic_error("the collection's dialogs need the template \"TwoButtonDialog\"");
  copy->SetName(name);
  return *copy;
}

}  // namespace

void CollectionPanel::Build(const MainBuildContext& context) {
  GameObject& screen = context.Screen(0);
  auto& items = context.Manager<ItemManager>();
  BuildCaption(context, screen);
  // In the other mode the bag takes this place: there is no "Collection" object, and the countdown
  // and result fields of ItemManager are not set here.
  if (items.itemBoxMode != ItemManager::ItemBoxMode::Yamikin) return;
  GameObject& collection = screen.CreateChild("Collection");
  collection.StretchToParent();
  BuildInProgress(context, collection, items);
  BuildCompleted(context, collection, items);
}

// Needs the tab bar to be built first, because the badge is a child of the tab and moves with it.
// It sits at the tab's top right corner, pulled in by 20 and down by 14.
void CollectionPanel::BuildBadge(const MainBuildContext& context) {
  GameObject* tab = context.safeArea.Find("Tabs/Hunting");
  if (tab == nullptr) throw std::logic_error("the collection's badge goes on the tab \"Tabs/Hunting\"");
  GameObject& badge = UiBuilder::Decoration(*tab, "Badge", "ui_badge", {1.0f, 1.0f}, {48, 48}, {-20, -14}).gameObject();
  Text& mark = UiBuilder::Label(badge, "Mark", "!", 32, Color::White(), {0.5f, 0.5f}, {48, 48});
  mark.bold = true;
  badge.SetActive(false);
  context.Manager<ItemManager>().badge = &badge;
}

// For both dialogs the order is fixed: copy the template, add the dialog component, attach it,
// then set the text. Attach fills the component's button list and its text pointer, so the
// component must exist before it and SetText must follow it.
void CollectionPanel::BuildDialogs(const MainBuildContext& context) {
  const SceneValues::Collection& values = context.content.values.collection;
  auto& items = context.Manager<ItemManager>();

  GameObject& skipWindow = TwoButtonCopy(context, "SkipCollectDialog");
  auto& skip = skipWindow.AddComponent<SkipCollectDialog>();
  // Yes comes before No in the path list, and Attach keeps that order: buttons[0] is Yes and
  // buttons[1] is No.
  DialogWindow::Attach(context, skipWindow, skip, {"Panel/YesButton", "Panel/NoButton"},
                       DialogWindow::CloseEnd::Inactivate);
  // Like the skip button's caption, this text takes its cost once, while building, so the two show
  // the same number.
  skip.SetText(WithCost(values.skipCollectText, items.skipGemCost));
  items.skipDialog = &skip;

  GameObject& shopWindow = TwoButtonCopy(context, "GotoGemShopDialog");
  auto& shop = shopWindow.AddComponent<GotoGemShopDialog>();
  DialogWindow::Attach(context, shopWindow, shop, {"Panel/YesButton", "Panel/NoButton"},
                       DialogWindow::CloseEnd::Inactivate);
  shop.SetText(values.gotoGemShopText);
  items.gotoGemShopDialog = &shop;
}
