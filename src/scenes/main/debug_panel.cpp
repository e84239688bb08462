/*
 * Builds the developer's row and connects it in both directions: presses go through subscriptions
 * to the managers, and the managers write their values into the texts they are given here. The
 * managers must therefore exist before Build runs. Outside a debug start Build returns at once and
 * touches none of them.
 */
#include "scenes/main/debug_panel.h"

#include <stdexcept>
#include <string>

#include "catalogue/item_manager.h"
#include "platform/bindings.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/template_library.h"
#include "platform/text.h"
#include "scenes/main/debug_button_template.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/tab_bar_panel.h"
#include "scenes/ui_builder.h"
#include "state/game_manager.h"
#include "state/player_parameter.h"
#include "state/scene_controller.h"
#include "state/zem_debug.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3B1F4A);

// Makes a named, captioned copy of the button template. The anchor is given again because a fresh
// copy stands in the middle of its parent.
Button& PlaceButton(const MainBuildContext& context, GameObject& row, const std::string& name,
                    const std::string& caption, Vec2 anchor, Vec2 offset) {
  GameObject* copy = context.templates.Instantiate(DebugButtonTemplate::Name, row);
  if (copy == nullptr) throw std::logic_error("the debug row needs the template \"DebugButton\"");
  copy->SetName(name);
  copy->AnchorAt(anchor, DebugButtonTemplate::Size, offset);
  // Relies on the template keeping a child called "Label" with a Text on it; renaming that child
  // breaks this line.
  copy->FindChild("Label")->GetComponent<Text>()->text = caption;
  return *copy->GetComponent<Button>();
}

}  // namespace

void DebugPanel::Build(const MainBuildContext& context) {
  if (!context.debug) return;
  GameObject& debug = context.safeArea.CreateChild("Debug");
  // The offset is to the row's centre. With a height of 120, its lower edge lies 80 - 60 = 20
  // above the tab bar's height.
  debug.AnchorAt({0.5f, 0.0f}, {700, 120}, {0, TabBarPanel::Height + 80});
  // A developer reaches these over whichever screen is in view, the collection screen in front included.
  auto& layer = debug.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingLayer = "Forward";
  // Lower than the belongings panel's 15 in the same layer, so that panel covers the row while it
  // is up.
  layer.sortingOrder = 5;
  Button& speed = PlaceButton(context, debug, "SpeedButton", "速度", {0.0f, 0.5f}, {110, 0});
  Text& speedText = UiBuilder::Label(debug, "SpeedText", "1", 40, Color::White(), {0.0f, 0.5f}, {70, 90}, {250, 0});
  speedText.outlineColor = kInk;
  speedText.outlineWidth = 3;
  Button& reset = PlaceButton(context, debug, "ResetButton", "リセット", {1.0f, 0.5f}, {-330, 0});
  Button& title = PlaceButton(context, debug, "TitleButton", "タイトル", {1.0f, 0.5f}, {-110, 0});
  // Above the row on the left, so the market's fever button in the lower right corner stays free: 50 of every
  // kind of goods into the belongings.
  Button& addItems = PlaceButton(context, debug, "AddItemButton", "アイテム", {0.0f, 1.0f}, {110, 52});

  // The player's mat and district counts, just above the row, beside that button.
  Text& debugText = UiBuilder::Label(debug, "DebugText", "", 22, kInk, {0.0f, 1.0f}, {300, 90}, {370, 52});
  debugText.alignH = TextAlignH::Left;
  context.Manager<PlayerParameter>().debugText = &debugText;

  auto& gameManager = context.Manager<GameManager>();
  gameManager.gameSpeedText = &speedText;
  auto& debugReset = context.Manager<ZemDebug>();
  auto& controller = context.Manager<SceneController>();
  // The lambdas capture the managers by reference. They stay valid after Build returns, but the
  // managers must live as long as these subscriptions can fire.
  context.bindings.Add(speed.onPress.Subscribe([&gameManager] { gameManager.ChangeGameSpeed(); }));
  context.bindings.Add(reset.onPress.Subscribe([&debugReset] { debugReset.CanPlayAllStages(); }));
  auto& items = context.Manager<ItemManager>();
  context.bindings.Add(addItems.onPress.Subscribe([&items] { items.AddItemDebug(); }));
  context.bindings.Add(title.onPress.Subscribe([&controller] { controller.LoadTitleScene(); }));
}
