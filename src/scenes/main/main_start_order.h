#pragma once
#include <string_view>

// Every manager of the game scene, present and coming, in the order their creation, start and frame steps run.
// The order is this list's, never the order in which the builders happen to add components: a manager that loads
// saved state in its start step must see the wipe and the migration, and what it loads must be there for the
// managers that build on it. Where a neighbour has a reason to come first, the reason is given.
enum class MainManager {
  // A fresh installation ("tutrialNum" 0) loses every stored key before anything reads the store.
  SceneController,
  // Previous-version players get their money, fingers and finished tutorial before anything reads them.
  CocosUserCheck,
  // The finger flag is fresh for every component that reads it in the same frame.
  InputManager,
  // Remote values (the interstitial pause) and the first-install version mark, before the ads are scheduled.
  AnalyticsManager,
  AdManager,
  BannerAdManager,
  RectanAdManager,
  InsteAdManager,
  RewardAdManager,
  PreInterManager,
  PurchaseManager,
  // The mute flags are loaded before the first sound of the start (the tutorial's dialog, the music).
  SoundManager,
  // Counters, bag capacity level and the shopper interval: the bag restore and the offline sales rest on them.
  PlayerParameter,
  // Held goods, library, sales tallies and rewarded goods: offline sales add to the tallies.
  ItemManager,
  // Story progress: the first collection lottery and the shopper catalogue depend on it.
  StoryManager,
  AreaManager,
  SaleBoxManager,
  // Its start hides the finger shop; the restore below opens dialogs through it.
  DialogManager,
  Reward,
  // Whether the market tab is in view decides if restored announcements open at once.
  TabPanelManager,
  BelongingViewManager,
  ShoppingItemButtonManager,
  ItemSelectPanel,
  LibraryManager,
  EffectManager,
  FadeManager,
  ConfettiManager,
  // The migration notice goes up before the restored announcements queue behind it.
  TutrialManager,
  // The bag, the time away, the district, the mats, the dialog queues, offline sales and the collection catch-up.
  BackgroundManager,
  // Spawning starts on the restored mats.
  ShopperManager,
  ShopperPathManager,
  GameManager,
  ZemDebug,
};

class MainStartOrder {
 public:
  // The execution order of `manager`. Every one is below 0, the default of the scene's other components, so the
  // managers have started before any button, mat or box does.
  static constexpr int Of(MainManager manager) { return First + Step * static_cast<int>(manager); }
  static constexpr bool Before(MainManager earlier, MainManager later) { return Of(earlier) < Of(later); }
  static constexpr MainManager Last = MainManager::ZemDebug;

  // The class name of `manager` (as the headless listing prints it), for checks that the scene keeps this order.
  static std::string_view Name(MainManager manager);

 private:
  static constexpr int First = -1000;
  static constexpr int Step = 10;
};

static_assert(MainStartOrder::Of(MainStartOrder::Last) < 0, "every manager starts before the plain components");
static_assert(MainStartOrder::Before(MainManager::SceneController, MainManager::CocosUserCheck));
static_assert(MainStartOrder::Before(MainManager::CocosUserCheck, MainManager::PlayerParameter));
static_assert(MainStartOrder::Before(MainManager::CocosUserCheck, MainManager::ItemManager));
static_assert(MainStartOrder::Before(MainManager::CocosUserCheck, MainManager::TutrialManager));
static_assert(MainStartOrder::Before(MainManager::CocosUserCheck, MainManager::ShopperManager));
static_assert(MainStartOrder::Before(MainManager::PlayerParameter, MainManager::BackgroundManager));
static_assert(MainStartOrder::Before(MainManager::ItemManager, MainManager::BackgroundManager));
