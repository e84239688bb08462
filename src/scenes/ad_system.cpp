/*
 * Assembles the advertisement objects from the game's content. Build puts the manager and the four
 * formats on one root object, gives them their execution orders and ids, and then links the
 * formats and the panel into the manager. The panel is a child of the same root, so the whole set
 * shares that object's lifetime.
 */
#include "scenes/ad_system.h"

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/ui_builder.h"
#include "services/ad_manager.h"
#include "services/banner_ad_manager.h"
#include "services/inste_ad_manager.h"
#include "services/no_internet_pnl_ctrl.h"
#include "services/rectan_ad_manager.h"
#include "services/reward_ad_manager.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);

// The blocking panel: a dimmed screen that takes every touch, a window with the heading, the request and the
// button. It starts switched off.
NoInternetPnlCtrl& BuildNoInternetPanel(GameObject& root, const GameContent& content) {
  const SceneValues::Ads& values = content.values.ads;
  GameObject& panel = root.CreateChild("NoInternetPanel");
  panel.StretchToParent();
  auto& layer = panel.AddComponent<Canvas>();
  // Lets the panel sort by its own layer and order instead of with the canvas above it in the
  // tree.
  layer.overrideSorting = true;
  layer.sortingLayer = "Forward";
  layer.sortingOrder = AdSystem::PanelSortingOrder;
  GameObject& dim = panel.CreateChild("Dim");
  dim.StretchToParent();
  dim.AddComponent<Image>().sprite = "ui_dim";

  constexpr Vec2 kWindow{600, 560};
  // The icon and heading are anchored to the window's top edge, the request to its centre and the
  // button to its bottom edge, so a new window height changes the gaps between them.
  GameObject& window = UiBuilder::Picture(panel, "Panel", "ui_dialog", {0.5f, 0.5f}, kWindow);
  UiBuilder::Decoration(window, "Icon", "ui_no_internet", {0.5f, 1.0f}, {120, 120}, {0, -20});
  UiBuilder::Label(window, "Title", values.noInternetTitle, 44.0f, kInk, {0.5f, 1.0f}, {520, 64}, {0, -130})
      .bold = true;
  UiBuilder::Label(window, "Text", values.noInternetText, 32.0f, kInk, {0.5f, 0.5f}, {540, 190}, {0, -30});
  Button& ok = UiBuilder::CaptionButton(window, "OkButton", values.noInternetButton, "ui_button_primary",
                                        {0.5f, 0.0f}, {280, 100}, {0, 80});

  auto& control = panel.AddComponent<NoInternetPnlCtrl>();
  control.okBtn = &ok;
  control.layer = &layer;
  // Switches off only the canvas, once everything is in place; the panel object itself stays
  // active.
  layer.SetEnabled(false);
  return control;
}

}  // namespace

GameObject& AdSystem::Build(Scene& scene, const GameContent& content, const Orders& orders) {
  GameObject& root = scene.CreateRoot("Ads");
  root.StretchToParent();
  const AdMediationSettings& settings = content.settings.ads;
  auto& ads = root.AddComponent<AdManager>();
  ads.SetExecutionOrder(orders.manager);
  // The pacing numbers come from the scene values, while the key and the ad unit ids come from the
  // settings.
  ads.insteInterval = content.values.ads.insteInterval;
  ads.insteCount = content.values.ads.insteCount;
  ads.internetInterval = content.values.ads.internetInterval;
  ads.sdkKey = settings.sdkKey;
  auto& banner = root.AddComponent<BannerAdManager>();
  banner.SetExecutionOrder(orders.banner);
  banner.bannerAdUnitId = settings.bannerAdUnitId;
  auto& rectangle = root.AddComponent<RectanAdManager>();
  rectangle.SetExecutionOrder(orders.rectangle);
  rectangle.mrecAdUnitId = settings.mrecAdUnitId;
  auto& interstitial = root.AddComponent<InsteAdManager>();
  interstitial.SetExecutionOrder(orders.interstitial);
  interstitial.interstitialAdUnitId = settings.interstitialAdUnitId;
  auto& rewarded = root.AddComponent<RewardAdManager>();
  rewarded.SetExecutionOrder(orders.rewarded);
  rewarded.rewardedAdUnitId = settings.rewardedAdUnitId;
  // Linked once all four formats exist. These are plain pointers to components on the manager's
  // own object, so moving a format to another object would mean looking after its lifetime
  // separately.
  ads.bannerManager = &banner;
  ads.rectanManager = &rectangle;
  ads.insteManager = &interstitial;
  ads.rewardManager = &rewarded;
  // Built under the same root, so the panel stays with the manager wherever that object is kept or
  // removed.
  ads.noInternetPnl = &BuildNoInternetPanel(root, content);
  return root;
}
