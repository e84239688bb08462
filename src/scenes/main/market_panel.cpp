/*
 * Builds the market screen in two passes: first the scenery, then the mats in a container over it.
 * Both passes read the same line heights, measured from the middle of the screen, so the counters
 * and the street's edge follow the mats when the scene values change. The finished mats are handed
 * to SaleBoxManager, which must therefore exist before this runs.
 */
#include "scenes/main/market_panel.h"

#include <stdexcept>
#include <string>

#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/template_library.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/mat_template.h"
#include "scenes/ui_builder.h"

namespace {

constexpr float kScreenWidth = 720.0f;
constexpr float kStripeWidth = 36.0f;
constexpr float kStripeHeight = 52.0f;
constexpr const char* kStripes[] = {"ui_title_stripe_red", "ui_title_stripe_white"};
constexpr const char* kScallops[] = {"ui_title_stripe_red_scallop", "ui_title_scallop_white"};

// The stall the mats stand on, under a striped awning, and the street below it where the shoppers walk. Scenery
// only: every part lets touches through to the mats.
void BuildScenery(GameObject& screen, const SceneValues::Market& values) {
  GameObject& scenery = screen.CreateChild("Scenery");
  scenery.StretchToParent();
  // The last height is the front line, so the list must hold at least one entry.
  const float frontLine = values.matLineHeights.back();
  // With a front line at -200 this gives -200 - 65 - 40 = -305, measured from the middle of the
  // screen.
  const float stallBottom = frontLine - MatTemplate::Size.y / 2 - MarketPanel::StreetGap;
  // The street runs from the bottom of the screen up to the stall's front edge.
  GameObject& street = UiBuilder::Decoration(scenery, "Street", "ui_street", {0.5f, 0.0f}, {kScreenWidth, 10}).gameObject();
  street.anchorMin = {0.0f, 0.0f};
  street.anchorMax = {1.0f, 0.5f};
  street.pivot = {0.5f, 0.0f};
  // The anchors span the lower half of the parent, so the height is half the parent's plus
  // `stallBottom`. For a parent 1000 high and -305 that is 195, which puts the top edge exactly at
  // -305. The size given to Decoration above is replaced.
  street.sizeDelta = {0.0f, stallBottom};
  street.localPosition = {0.0f, 0.0f};
  UiBuilder::Decoration(scenery, "StallEdge", "ui_market_stall_edge", {0.5f, 0.5f}, {kScreenWidth, 16},
                        {0, stallBottom});

  // A wooden counter along the foot of each line of mats.
  for (std::size_t line = 0; line < values.matLineHeights.size(); ++line) {
    UiBuilder::Decoration(scenery, "Counter" + std::to_string(line), "ui_market_counter", {0.5f, 0.5f},
                          {kScreenWidth - 8, 22}, {0, values.matLineHeights[line] - MatTemplate::Size.y / 2 + 2});
  }

  GameObject& awning = scenery.CreateChild("Awning");
  // The height is 52 + 18 = 70 and the centre lies 35 below the top, so the awning's upper edge
  // meets the screen's.
  awning.AnchorAt({0.5f, 1.0f}, {kScreenWidth, kStripeHeight + kStripeWidth / 2}, {0, -(kStripeHeight + kStripeWidth / 2) / 2});
  const int stripes = static_cast<int>(kScreenWidth / kStripeWidth);
  for (int i = 0; i < stripes; ++i) {
    // 720 / 36 gives 20 stripes, with centres from -342 to 342. A width that is not a multiple of
    // the stripe's would leave a gap at the right, as the count is cut to a whole number.
    const float x = -kScreenWidth / 2 + kStripeWidth * (static_cast<float>(i) + 0.5f);
    const std::string n = std::to_string(i);
    UiBuilder::Decoration(awning, "Stripe" + n, kStripes[i % 2], {0.5f, 1.0f}, {kStripeWidth, kStripeHeight},
                          {x, -kStripeHeight / 2});
    // Centred on the stripe's lower edge: the upper half overlaps the stripe and the lower half
    // hangs down to the awning's foot at 70.
    UiBuilder::Decoration(awning, "Scallop" + n, kScallops[i % 2], {0.5f, 1.0f}, {kStripeWidth, kStripeWidth},
                          {x, -kStripeHeight});
  }
}

}  // namespace

void MarketPanel::Build(const MainBuildContext& context) {
  const SceneValues::Market& values = context.content.values.market;
  GameObject& screen = context.Screen(1);
  BuildScenery(screen, values);
  // The mats' container fills the screen, so their places are in the same space as the shoppers' path.
  GameObject& market = screen.CreateChild("Market");
  market.StretchToParent();
  auto& mats = context.Manager<SaleBoxManager>();
  const int perLine = values.matsPerLine;
  for (int i = 0; i < values.saleBoxCount; ++i) {
    GameObject* mat = context.templates.Instantiate(MatTemplate::Name, market);
    if (mat == nullptr) throw std::logic_error("the market needs the template \"SaleBox\"");
    mat->SetName("Mat" + std::to_string(i));
    // The caption is optional: a mat template without it is still placed, just without the
    // wording.
    if (GameObject* caption = mat->Find("EmptyHint/Caption"); caption != nullptr) {
      caption->GetComponent<Text>()->text = values.emptyMatCaption;
    }
    const int column = i % perLine;
    const auto line = static_cast<std::size_t>(i / perLine);
    const float x = (static_cast<float>(column) - static_cast<float>(perLine - 1) / 2) * values.matColumnPitch;
    // `at` throws when there are more lines than heights, for example 7 mats in lines of 3 with
    // two heights.
    mat->AnchorAt({0.5f, 0.5f}, MatTemplate::Size, {x, values.matLineHeights.at(line)});
    // The back line gets no canvas of its own and draws with the screen's layer.
    if (line > 0) {
      auto& layer = mat->AddComponent<Canvas>();
      layer.overrideSorting = true;
      layer.sortingOrder = static_cast<int>(line);
    }
    // Appended in building order, so on a list that starts empty the index equals the number in
    // the mat's name.
    mats.saleBoxList.push_back(mat->GetComponent<SaleBox>());
  }
}
