/*
 * Runs the game screen's panel builders one after another from a single table. An entry's position
 * settles both what it covers and which objects it can rely on, so moving one can leave a builder
 * without something it looks up. Several panels appear more than once because their dialogs or
 * wiring wait for later layers: LibraryPanel::WireItemDialog, for one, needs the library's goods
 * panel and the window "Dialogs/ItemDialog", and throws if either is absent.
 */
#include "scenes/main/main_panels.h"

#include "scenes/main/announcement_panel.h"
#include "scenes/main/bag_panel.h"
#include "scenes/main/belonging_panel.h"
#include "scenes/main/collection_panel.h"
#include "scenes/main/debug_panel.h"
#include "scenes/main/dialog_panel.h"
#include "scenes/main/effects_panel.h"
#include "scenes/main/fade_panel.h"
#include "scenes/main/gift_panel.h"
#include "scenes/main/gem_shop_panel.h"
#include "scenes/main/goods_dialog_panel.h"
#include "scenes/main/header_panel.h"
#include "scenes/main/hunting_place_panel.h"
#include "scenes/main/library_panel.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/market_panel.h"
#include "scenes/main/mascot_panel.h"
#include "scenes/main/pre_inter_panel.h"
#include "scenes/main/screens_panel.h"
#include "scenes/main/shop_panel.h"
#include "scenes/main/settings_panel.h"
#include "scenes/main/shoppers_panel.h"
#include "scenes/main/story_panel.h"
#include "scenes/main/tab_bar_panel.h"
#include "scenes/main/tutorial_panel.h"
#include "scenes/main/visitor_panel.h"

namespace {

using PanelBuilder = void (*)(const MainBuildContext&);

// Bottom to top. The screens come first: the panels that fill them find their containers built.
constexpr PanelBuilder kPanels[] = {
    &ScreensPanel::Build,
    &HeaderPanel::Build,
    &MarketPanel::Build,
    &ShoppersPanel::Build,
    &GiftPanel::Build,
    &MascotPanel::Build,
    &BagPanel::Build,
    &CollectionPanel::Build,
    &HuntingPlacePanel::Build,
    &DebugPanel::Build,
    &TabBarPanel::Build,
    &VisitorPanel::Build,
    &LibraryPanel::Build,
    &MascotPanel::FollowMarketTab,
    &BelongingPanel::Build,
    &StoryPanel::Build,
    &CollectionPanel::BuildBadge,
    &DialogPanel::Build,
    &HuntingPlacePanel::BuildDialog,
    &CollectionPanel::BuildDialogs,
    &GoodsDialogPanel::Build,
    &LibraryPanel::WireItemDialog,
    &AnnouncementPanel::Build,
    &StoryPanel::BuildDialog,
    &ShoppersPanel::WireDialogs,
    &ShopPanel::Build,
    &GiftPanel::BuildDialogs,
    &GemShopPanel::Build,
    &SettingsPanel::Build,
    &TutorialPanel::Build,
    &EffectsPanel::Build,
    &PreInterPanel::Build,
    &FadePanel::Build,
};

}  // namespace

void MainPanels::BuildAll(const MainBuildContext& context) {
  // The same context goes to each builder, so what one leaves in the scene or in a manager's
  // fields is there for the next. Nothing is caught: a builder that throws ends the loop with the
  // later panels unbuilt.
  for (PanelBuilder build : kPanels) build(context);
}
