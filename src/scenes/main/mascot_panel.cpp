#include "scenes/main/mascot_panel.h"

#include <stdexcept>

#include "platform/bindings.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/toggle.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/market_panel.h"
#include "scenes/main/tab_bar_panel.h"
#include "scenes/ui_builder.h"
#include "state/player_parameter.h"

namespace {

constexpr Vec2 kFigure{180, 180};

}  // namespace

// The shopkeeper stands at the front of the street in the lower left corner, clear of the mats and of the fever
// button in the other corner; the shoppers walk past behind it.
void MascotPanel::Build(const MainBuildContext& context) {
  GameObject& mascot = context.safeArea.CreateChild("Mascot");
  mascot.AnchorAt({0.0f, 0.0f}, {300, 200}, {150, TabBarPanel::Height + 125});
  auto& layer = mascot.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingOrder = MarketPanel::StreetFrontOrder;
  UiBuilder::Decoration(mascot, "Shadow", "ui_shadow", {0.0f, 0.5f}, {150, 40}, {105, -86});
  GameObject& normal = UiBuilder::Picture(mascot, "NormalSabu", "ui_mascot_sabu", {0.0f, 0.5f}, kFigure, {105, 0});
  GameObject& gold = UiBuilder::Picture(mascot, "GoldSabu", "ui_mascot_sabu_gold", {0.0f, 0.5f}, kFigure, {105, 0});
  GameObject& charm = UiBuilder::Picture(mascot, "Omamori", "ui_charm", {0.0f, 0.5f}, {96, 96}, {225, -40});
  // Only the player's purchases and rewards bring these out.
  gold.SetActive(false);
  charm.SetActive(false);

  auto& player = context.Manager<PlayerParameter>();
  player.normalSabu = &normal;
  player.goldSabu = &gold;
  player.omamori = &charm;
}

void MascotPanel::FollowMarketTab(const MainBuildContext& context) {
  GameObject* mascot = context.safeArea.FindChild("Mascot");
  GameObject* tab = context.safeArea.Find("Tabs/Sale");
  Toggle* toggle = tab != nullptr ? tab->GetComponent<Toggle>() : nullptr;
  if (mascot == nullptr || toggle == nullptr) {
    throw std::logic_error("the mascot follows the market tab \"Tabs/Sale\"");
  }
  mascot->SetActive(toggle->isOn());
  context.bindings.Add(toggle->onValueChanged.Subscribe([mascot](bool isOn) { mascot->SetActive(isOn); }));
}
