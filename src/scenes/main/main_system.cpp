/*
 * Creates the scene's managers and fills their fields from one GameContent: tuning numbers are
 * copied out of `content.values`, while catalogue tables are handed over by address. The sequence
 * of the calls below does not decide when a manager runs; that comes from its place in
 * MainManager. A statement has to follow another here only where it uses a reference made earlier,
 * as the link from the items to the areas does. Analytics gets a root of its own and the ad
 * managers are left to AdSystem, yet both take their execution orders from the same list.
 */
#include "scenes/main/main_system.h"

#include "catalogue/area_manager.h"
#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "goals/reward.h"
#include "market/background_manager.h"
#include "market/belonging_view_manager.h"
#include "market/sale_box_manager.h"
#include "market/shopper_manager.h"
#include "market/shopping_item_button_manager.h"
#include "platform/bindings.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "presentation/effect_manager.h"
#include "presentation/fade_manager.h"
#include "presentation/input_manager.h"
#include "presentation/sound_manager.h"
#include "scenes/ad_system.h"
#include "services/pre_inter_manager.h"
#include "scenes/game_content.h"
#include "scenes/main/bag_cell_template.h"
#include "scenes/main/main_start_order.h"
#include "services/analytics_manager.h"
#include "services/purchase_manager.h"
#include "state/cocos_user_check.h"
#include "state/game_manager.h"
#include "state/player_parameter.h"
#include "state/scene_controller.h"
#include "state/zem_debug.h"
#include "story/library_manager.h"
#include "story/story_manager.h"
#include "tutorial/tab_panel_manager.h"
#include "tutorial/tutrial_manager.h"

namespace {

// `T` and `which` are passed separately and nothing ties them together, so the caller must name
// the list entry that belongs to the component. The order is First + Step * index: SceneController
// (0) gets -1000, PlayerParameter (12) gets -880. A new entry in the middle of the list moves the
// later ones by 10.
template <class T>
T& AddManager(GameObject& system, MainManager which) {
  T& manager = system.AddComponent<T>();
  manager.SetExecutionOrder(MainStartOrder::Of(which));
  return manager;
}

}  // namespace

// `content` must outlive the managers and stay where it is, because several of them keep pointers
// into its catalogue (areas, items, shoppers). The scene values may change afterwards without
// effect on the numbers already copied.
GameObject& MainSystem::Build(Scene& scene, const GameContent& content) {
  GameObject& system = scene.CreateRoot("System");
  AddManager<SceneController>(system, MainManager::SceneController);
  AddManager<CocosUserCheck>(system, MainManager::CocosUserCheck);
  AddManager<InputManager>(system, MainManager::InputManager);
  // The analytics live for the whole app on a root of their own, like the ads (the copy a reload brings goes).
  auto& analytics = scene.CreateRoot("Analytics").AddComponent<AnalyticsManager>();
  analytics.SetExecutionOrder(MainStartOrder::Of(MainManager::AnalyticsManager));
  analytics.APP_VER = content.values.purchases.appVer;
  // The five orders are matched by position, so they must stay in this sequence. They run from
  // -960 for AdManager to -920 for RewardAdManager, after the analytics at -970 and before
  // PreInterManager at -910.
  AdSystem::Build(scene, content,
                  {MainStartOrder::Of(MainManager::AdManager), MainStartOrder::Of(MainManager::BannerAdManager),
                   MainStartOrder::Of(MainManager::RectanAdManager), MainStartOrder::Of(MainManager::InsteAdManager),
                   MainStartOrder::Of(MainManager::RewardAdManager)});
  AddManager<PreInterManager>(system, MainManager::PreInterManager);
  AddManager<PurchaseManager>(system, MainManager::PurchaseManager).gemNum = content.values.purchases.gemNum;
  auto& sound = AddManager<SoundManager>(system, MainManager::SoundManager);
  sound.bgm.assign(content.values.sound.bgm.begin(), content.values.sound.bgm.end());
  sound.se.assign(content.values.sound.se.begin(), content.values.sound.se.end());
  auto& player = AddManager<PlayerParameter>(system, MainManager::PlayerParameter);
  const SceneValues::Player& playerValues = content.values.player;
  player.initialMoney = playerValues.initialMoney;
  player.initialGem = playerValues.initialGem;
  player.initialSaleBoxNum = playerValues.initialSaleBoxNum;
  player.initialSaleBoxCapacity = playerValues.initialSaleBoxCapacity;
  player.initialCapacityOfItemBox = playerValues.initialCapacityOfItemBox;
  player.addCapacityNum = playerValues.addCapacityNum;
  player.maxCapacityOfItemBox = playerValues.maxCapacityOfItemBox;
  player.getItemYield.SetValue(playerValues.getItemYield);
  player.reviewGoal = playerValues.reviewGoal;
  player.areaDataBase = &content.catalogue.areas;
  auto& items = AddManager<ItemManager>(system, MainManager::ItemManager);
  const SceneValues::Collection& collection = content.values.collection;
  items.itemDataBase = &content.catalogue.items;
  // Just the exact text "TreasureHunt" selects that mode. Other text, including an empty or
  // differently capitalised one, falls back to Yamikin without an error.
  items.itemBoxMode = collection.itemBoxMode == "TreasureHunt" ? ItemManager::ItemBoxMode::TreasureHunt
                                                               : ItemManager::ItemBoxMode::Yamikin;
  items.generateItemInterval = collection.generateItemInterval;
  items.skipGemCost = collection.skipGemCost;
  // The cell is referred to by its template name, so BagCellTemplate must stay in the table of
  // main_templates.cpp.
  items.itemBoxCellTemplate = BagCellTemplate::Name;
  AddManager<StoryManager>(system, MainManager::StoryManager).initialTimeToNextAppearance =
      content.values.story.initialTimeToNextAppearance;
  auto& areas = AddManager<AreaManager>(system, MainManager::AreaManager);
  areas.areaDataBase = &content.catalogue.areas;
  // This link waits until here because AreaManager is created after ItemManager. The pointer is
  // set during the build, but ItemManager (-870) still runs its start step before AreaManager
  // (-850), so that step cannot count on the areas having started.
  items.areaManager = &areas;
  AddManager<SaleBoxManager>(system, MainManager::SaleBoxManager).itemDataBase = &content.catalogue.items;
  auto& dialogs = AddManager<DialogManager>(system, MainManager::DialogManager);
  dialogs.itemDataBase = &content.catalogue.items;
  AddManager<Reward>(system, MainManager::Reward);
  AddManager<TabPanelManager>(system, MainManager::TabPanelManager);
  AddManager<BelongingViewManager>(system, MainManager::BelongingViewManager);
  AddManager<ShoppingItemButtonManager>(system, MainManager::ShoppingItemButtonManager);
  AddManager<LibraryManager>(system, MainManager::LibraryManager);
  AddManager<EffectManager>(system, MainManager::EffectManager);
  AddManager<FadeManager>(system, MainManager::FadeManager);
  AddManager<TutrialManager>(system, MainManager::TutrialManager);
  AddManager<BackgroundManager>(system, MainManager::BackgroundManager).itemDataBase = &content.catalogue.items;
  auto& shoppers = AddManager<ShopperManager>(system, MainManager::ShopperManager);
  const SceneValues::Shoppers& shopperValues = content.values.shoppers;
  shoppers._shopperDataBase = {&content.catalogue.shoppers[0], &content.catalogue.shoppers[1]};
  shoppers.initialIntervalToGenerateShopper = shopperValues.initialIntervalToGenerateShopper;
  // The working interval begins equal to the initial one; both fields come from the same scene
  // value.
  shoppers.intervalToGenerateShopper = shopperValues.initialIntervalToGenerateShopper;
  shoppers.deltaTimeToGenerateShopper = shopperValues.deltaTimeToGenerateShopper;
  shoppers.probabilityToShopping = shopperValues.probabilityToShopping;
  shoppers.probabilityToPurchase = shopperValues.probabilityToPurchase;
  shoppers.shopperMoveSpeed = shopperValues.shopperMoveSpeed;
  shoppers.initialBuyTime = shopperValues.initialBuyTime;
  shoppers.unitLength = shopperValues.unitLength;
  shoppers.pathWaypoints = shopperValues.pathWaypoints;
  auto& gameManager = AddManager<GameManager>(system, MainManager::GameManager);
  gameManager.gameSpeed = content.values.game.gameSpeed;
  gameManager.gameSpeedIndex = content.values.game.gameSpeedIndex;
  AddManager<ZemDebug>(system, MainManager::ZemDebug);
  // Bindings has no place in MainManager and keeps the default order, behind the managers.
  system.AddComponent<Bindings>();
  return system;
}
