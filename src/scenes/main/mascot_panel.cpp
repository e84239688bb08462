#include "scenes/main/mascot_panel.h"

#include "platform/game_object.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/tab_bar_panel.h"
#include "scenes/ui_builder.h"
#include "state/player_parameter.h"

void MascotPanel::Build(const MainBuildContext& context) {
  GameObject& mascot = context.safeArea.CreateChild("Mascot");
  mascot.AnchorAt({0.0f, 0.0f}, {300, 200}, {170, TabBarPanel::Height + 370});
  GameObject& normal = UiBuilder::Picture(mascot, "NormalSabu", "ui_mascot_sabu", {0.0f, 0.5f}, {180, 180}, {100, 0});
  GameObject& gold = UiBuilder::Picture(mascot, "GoldSabu", "ui_mascot_sabu_gold", {0.0f, 0.5f}, {180, 180}, {100, 0});
  GameObject& charm = UiBuilder::Picture(mascot, "Omamori", "ui_charm", {0.0f, 0.5f}, {96, 96}, {240, -40});
  // Only the player's purchases and rewards bring these out.
  gold.SetActive(false);
  charm.SetActive(false);

  auto& player = context.Manager<PlayerParameter>();
  player.normalSabu = &normal;
  player.goldSabu = &gold;
  player.omamori = &charm;
}
