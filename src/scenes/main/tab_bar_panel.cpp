#include "scenes/main/tab_bar_panel.h"

#include <string>

#include "platform/bindings.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/toggle.h"
#include "platform/toggle_group.h"
#include "scenes/game_content.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/screens_panel.h"
#include "scenes/ui_builder.h"
#include "tutorial/tab_panel_manager.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);     // darkBrown
constexpr Color kResting = Color::FromHex(0xFFF4DC); // cream
constexpr Vec2 kTabSize{170, 120};
constexpr float kTabPitch = 180;
constexpr float kRaised = 6;
constexpr const char* kIcons[] = {"ui_tab_hunting", "ui_tab_sale", "ui_tab_shop", "ui_tab_library"};
// Drawn above the collection screen when it comes to the front, below the dialogs.
constexpr int kSortingOrder = 10;

struct Tab {
  Toggle* toggle;
  Image* face;
  Text* caption;
};

Tab BuildTab(GameObject& bar, std::size_t index, const std::string& caption, ToggleGroup& group) {
  const float x = (static_cast<float>(index) - 1.5f) * kTabPitch;
  GameObject& tab = UiBuilder::Picture(bar, std::string(ScreensPanel::Names[index]), "ui_tab", {0.5f, 0.5f}, kTabSize,
                                       {x, 0});
  // The tab's own picture is its whole touch area: the icon and the caption let touches through to it, so the
  // tutorial's switching of the touch area holds for the whole tab.
  UiBuilder::Decoration(tab, "Icon", kIcons[index], {0.5f, 0.5f}, {60, 60}, {0, 22});
  Text& label = UiBuilder::Label(tab, "Label", caption, 26, kResting, {0.5f, 0.5f}, {kTabSize.x - 8, 34}, {0, -28});
  label.bold = true;
  label.wrap = false;
  label.outlineColor = kInk;
  label.outlineWidth = 2;
  auto& toggle = tab.AddComponent<Toggle>();
  toggle.SetGroup(&group);
  return {&toggle, tab.GetComponent<Image>(), &label};
}

void ShowAsInView(const Tab& tab, bool inView) {
  tab.face->sprite = inView ? "ui_tab_selected" : "ui_tab";
  // The tab in view stands a little raised out of the bar.
  tab.face->gameObject().localPosition.y = inView ? kRaised : 0.0f;
  tab.caption->color = inView ? Color::White() : kResting;
}

// The market goes on while another tab is in view: its shoppers walk up, buy and leave, and the money comes in
// without a coin flight. Its screen is only taken out of sight and out of reach (its canvas switched off); the
// other screens have nothing that runs on their own and are switched off whole.
void ShowScreen(GameObject& screen, bool keepsRunning, bool inView) {
  Canvas* layer = keepsRunning ? screen.GetComponent<Canvas>() : nullptr;
  if (layer == nullptr) {
    screen.SetActive(inView);
    return;
  }
  screen.SetActive(true);
  layer->SetEnabled(inView);
}

}  // namespace

void TabBarPanel::Build(const MainBuildContext& context) {
  GameObject& bar = UiBuilder::Picture(context.safeArea, "Tabs", "ui_tab_bar", {0.5f, 0.0f}, {720, Height},
                                       {0, Height / 2});
  auto& layer = bar.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingLayer = "Forward";
  layer.sortingOrder = kSortingOrder;
  auto& group = bar.AddComponent<ToggleGroup>();

  auto& manager = context.Manager<TabPanelManager>();
  const SceneValues::Tabs& values = context.content.values.tabs;
  for (std::size_t i = 0; i < ScreensPanel::Names.size(); ++i) {
    const Tab tab = BuildTab(bar, i, values.captions.at(i), group);
    GameObject& screen = context.Screen(static_cast<int>(i));
    const bool first = static_cast<int>(i) == values.firstTab;
    // Set before anything listens: the start shows the first screen without a tap sound or a punch.
    tab.toggle->SetIsOnWithoutNotify(first);
    const bool keepsRunning = static_cast<int>(i) == TabPanelManager::kSaleTab;
    ShowScreen(screen, keepsRunning, first);
    ShowAsInView(tab, first);
    context.bindings.Add(tab.toggle->onValueChanged.Subscribe([tab, &screen, keepsRunning](bool isOn) {
      ShowScreen(screen, keepsRunning, isOn);
      ShowAsInView(tab, isOn);
    }));
    manager.toggle.push_back(tab.toggle);
    manager.toggleImages.push_back(tab.face);
  }
  manager.huntingCanvas = context.Screen(TabPanelManager::kHuntingTab).GetComponent<Canvas>();
  manager.libraryCanvas = context.Screen(TabPanelManager::kLibraryTab).GetComponent<Canvas>();
}
