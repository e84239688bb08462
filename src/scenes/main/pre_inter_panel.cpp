/*
 * Builds the notice band once, hidden, and hands its root to PreInterManager, so that showing it
 * later means just activating an existing object. PreInterManager must have been added before this
 * runs.
 */
#include "scenes/main/pre_inter_panel.h"

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"
#include "services/pre_inter_manager.h"

namespace {

// Over the dialogs (20) and the effects (30), under the fade (40).
constexpr int kSortingOrder = 35;

}  // namespace

void PreInterPanel::Build(const MainBuildContext& context) {
  GameObject& notice = context.safeArea.CreateChild("PreInter");
  notice.StretchToParent();
  auto& layer = notice.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingLayer = "Forward";
  layer.sortingOrder = kSortingOrder;
  Image& band = UiBuilder::Decoration(notice, "Panel", "ui_pre_inter", {0.5f, 0.5f}, {560, 150});
  GameObject& panel = band.gameObject();
  // The icon covers 30 to 126 units from the band's left edge. The text, 420 wide and shifted 62
  // right of the centre, covers 132 to 552 of the band's 560, so the two do not overlap.
  UiBuilder::Decoration(panel, "Icon", "ui_pre_inter_icon", {0.0f, 0.5f}, {96, 96}, {78, 0});
  Text& text = UiBuilder::Label(panel, "Text", context.content.values.ads.preInterText, 34.0f, Color::White(),
                                {0.5f, 0.5f}, {420, 90}, {62, 0});
  text.bold = true;
  notice.SetActive(false);
  context.Manager<PreInterManager>().PreInterDialog = &notice;
}
