/*
 * Builds the scene objects that the reward effects are drawn on and hands them, with their
 * designer values, to the managers that play them. Build makes one stretched layer with its own
 * sorting canvas, lets BuildConfetti add the celebration's parts, then hangs the places for goods,
 * coins and smoke under the same layer and fills EffectManager's fields. The safe area, Screen(1)
 * and EffectManager have to be there before it runs.
 */
#include "scenes/main/effects_panel.h"

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "presentation/confetti_manager.h"
#include "presentation/effect_manager.h"
#include "presentation/ribbon_motion.h"
#include "presentation/smoke_effect.h"
#include "scenes/game_content.h"
#include "scenes/main/coin_template.h"
#include "scenes/main/kami_template.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/main_start_order.h"

namespace {

// Above the dialogs (order 20): a reward's paper falls over its window, a payout's coins leave from a dialog.
constexpr int kSortingOrder = 30;
// Where goods rise to before they fall into the market tab: above the bag, in the middle of the screen.
constexpr Vec2 kItemTop{0, 260};

GameObject& Layer(GameObject& parent, const char* name) {
  GameObject& layer = parent.CreateChild(name);
  layer.StretchToParent();
  return layer;
}

}  // namespace

void EffectsPanel::Build(const MainBuildContext& context) {
  GameObject& layer = Layer(context.safeArea, "Effects");
  auto& sorting = layer.AddComponent<Canvas>();
  sorting.overrideSorting = true;
  sorting.sortingLayer = "Forward";
  sorting.sortingOrder = kSortingOrder;
  BuildConfetti(context, layer);

  const SceneValues::Effects& values = context.content.values.effects;
  auto& effects = context.Manager<EffectManager>();
  effects.EffectCanvasTransform = &Layer(layer, "Items");
  effects.moneyEffectParent = &Layer(layer, "Coins");
  GameObject& top = layer.CreateChild("ItemTop");
  // A point rather than a box: no size, anchored to the layer's centre and raised by 260, since
  // positive y goes up.
  top.AnchorAt({0.5F, 0.5F}, {0, 0}, kItemTop);
  effects.itemEffectTopTransform = &top;
  GameObject& smoke = layer.CreateChild("Smoke");
  smoke.AnchorAt({0.5F, 0.5F}, {0, 0});
  effects.smokeEffect = &smoke.AddComponent<SmokeEffect>();
  // Not built here: this is the canvas Screen(1) already carries, so that screen has to be set up
  // first.
  effects.saleCanvas = context.Screen(1).GetComponent<Canvas>();
  effects.moneyTemplate = CoinTemplate::Name;
  effects.jumpPower = values.jumpPower;
  effects.jumpMoneyDuration = values.jumpMoneyDuration;
  effects.jumpItemDuration = values.jumpItemDuration;
  effects.fallItemDuration = values.fallItemDuration;
  effects.toScale = values.toScale;
  effects.punchDuration = values.punchDuration;
}

// The paper's manager stands where the pieces appear: its own height is the shower's start.
void EffectsPanel::BuildConfetti(const MainBuildContext& context, GameObject& layer) {
  const SceneValues::Effects& values = context.content.values.effects;
  GameObject& shower = layer.CreateChild("Confetti");
  // The anchor is the layer's top edge and down is negative, so a showerTop of 100 puts the shower
  // 100 units below that edge.
  shower.AnchorAt({0.5F, 1.0F}, {0, 0}, {0, -values.showerTop});
  auto& confetti = shower.AddComponent<ConfettiManager>();
  confetti.SetExecutionOrder(MainStartOrder::Of(MainManager::ConfettiManager));
  GameObject& ribbon = shower.CreateChild("Ribbon");
  auto& picture = ribbon.AddComponent<Image>();
  picture.sprite = "fx_ribbon";
  picture.raycastTarget = false;
  // Takes its size from the sprite, so it has to follow the line that sets the sprite.
  picture.SetNativeSize();
  ribbon.AddComponent<RibbonMotion>();
  ribbon.SetActive(false);
  confetti.ribbon = &ribbon;
  // A child of the effects layer, not of the shower, so the paper's area stays the whole layer
  // whatever showerTop is.
  confetti.canvas = &Layer(layer, "Paper");
  confetti.Kami = KamiTemplate::Name;
  confetti.worldUnit = values.kamiWorldUnit;
}
