/*
 * Turns a MainManager value into its name as text, through a switch with one case per listed
 * manager and no state of its own. The same enumeration is what MainStartOrder::Of takes, as when
 * the goods panel sets its execution order, so its values serve both ordering and naming.
 */
#include "scenes/main/main_start_order.h"

// The view points at a string literal, so it stays valid for the whole run and the caller has
// nothing to free.
std::string_view MainStartOrder::Name(MainManager manager) {
  // No default: a manager added to the list without a name here does not compile.
  switch (manager) {
    // Each text repeats its enumerator letter for letter, TutrialManager and InsteAdManager
    // included, so renaming an enumerator means changing its text too. The order of the cases does
    // not affect the result.
    case MainManager::SceneController: return "SceneController";
    case MainManager::CocosUserCheck: return "CocosUserCheck";
    case MainManager::InputManager: return "InputManager";
    case MainManager::AnalyticsManager: return "AnalyticsManager";
    case MainManager::AdManager: return "AdManager";
    case MainManager::BannerAdManager: return "BannerAdManager";
    case MainManager::RectanAdManager: return "RectanAdManager";
    case MainManager::InsteAdManager: return "InsteAdManager";
    case MainManager::RewardAdManager: return "RewardAdManager";
    case MainManager::PreInterManager: return "PreInterManager";
    case MainManager::PurchaseManager: return "PurchaseManager";
    case MainManager::SoundManager: return "SoundManager";
    case MainManager::PlayerParameter: return "PlayerParameter";
    case MainManager::ItemManager: return "ItemManager";
    case MainManager::StoryManager: return "StoryManager";
    case MainManager::AreaManager: return "AreaManager";
    case MainManager::SaleBoxManager: return "SaleBoxManager";
    case MainManager::DialogManager: return "DialogManager";
    case MainManager::Reward: return "Reward";
    case MainManager::TabPanelManager: return "TabPanelManager";
    case MainManager::BelongingViewManager: return "BelongingViewManager";
    case MainManager::ShoppingItemButtonManager: return "ShoppingItemButtonManager";
    case MainManager::ItemSelectPanel: return "ItemSelectPanel";
    case MainManager::LibraryManager: return "LibraryManager";
    case MainManager::EffectManager: return "EffectManager";
    case MainManager::FadeManager: return "FadeManager";
    case MainManager::ConfettiManager: return "ConfettiManager";
    case MainManager::TutrialManager: return "TutrialManager";
    case MainManager::BackgroundManager: return "BackgroundManager";
    case MainManager::ShopperManager: return "ShopperManager";
    case MainManager::ShopperPathManager: return "ShopperPathManager";
    case MainManager::GameManager: return "GameManager";
    case MainManager::ZemDebug: return "ZemDebug";
  }
  // Reached only by a value that matches no case, such as an unlisted integer cast to MainManager;
  // the caller then gets an empty view.
  return "";
}
