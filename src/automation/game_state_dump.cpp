#include "automation/game_state_dump.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/area.h"
#include "catalogue/area_manager.h"
#include "catalogue/area_name.h"
#include "catalogue/character_name.h"
#include "catalogue/item.h"
#include "catalogue/item_manager.h"
#include "catalogue/shopper_data_base.h"
#include "goals/dialog_manager.h"
#include "goals/review_dialog.h"
#include "goals/reward_dialog.h"
#include "market/sale_dialog.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "market/shopper_dolly_cart.h"
#include "market/shopper_manager.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "presentation/sound_manager.h"
#include "scenes/main_scene.h"
#include "state/player_parameter.h"
#include "story/story_character.h"
#include "story/story_manager.h"
#include "tutorial/tutrial_manager.h"

namespace {

using Json = nlohmann::ordered_json;

// Instance() logs an error when the scene has no such manager; the dump must not add lines to the log it reports.
template <class T>
T* Manager(const SceneManager& scenes) {
  return scenes.Find<T>() != nullptr ? T::Instance() : nullptr;
}

Json PlayerJson(const PlayerParameter& p) {
  Json j;
  j["money"] = p.money.Value();
  j["gem"] = p.gem.Value();
  j["saleBoxNum"] = p.saleBoxNum.Value();
  j["saleBoxCapacity"] = p.saleBoxCapacity.Value();
  j["openedPlaceNum"] = p.openedPlaceNum.Value();
  j["capacityLevel"] = p.capacityLevel;
  j["getItemYield"] = p.getItemYield.Value();
  j["numOfCollector"] = p.numOfCollector.Value();
  j["multiplySalesValue"] = p.multiplySalesValue.Value();
  j["hasLuckyItem"] = p.hasLuckyItem.Value();
  return j;
}

// Goods the player holds none of stay out: the belongings hold a zero for every kind in the catalogue.
Json BelongingsJson(const ItemManager& items) {
  Json j = Json::object();
  for (const auto& [item, units] : items.numOfItemDictionary) {
    if (item != nullptr && units > 0) j[item->AssetName()] = units;
  }
  return j;
}

Json MatsJson(const SaleBoxManager& mats) {
  Json j = Json::array();
  for (const SaleBox* mat : mats.saleBoxList) {
    if (mat == nullptr) continue;
    Json m;
    // A mat the player does not own is hidden by itself; a closed tab hides every mat through its parents.
    m["shown"] = mat->gameObject().activeSelf();
    const Item* item = mat->ItemOnSale();
    m["item"] = item != nullptr ? Json(item->AssetName()) : Json(nullptr);
    m["count"] = mat->numOfItemsInSaleBox.Value();
    j.push_back(m);
  }
  return j;
}

Json DistrictJson(const AreaManager& areas) {
  if (areas.currentArea == nullptr) return nullptr;
  return std::string(AreaNameText(areas.currentArea->AreaName()));
}

Json CollectionJson(const ItemManager& items) {
  Json j;
  j["mode"] = items.itemBoxMode == ItemManager::ItemBoxMode::TreasureHunt ? "TreasureHunt" : "Yamikin";
  j["remainingTime"] = items.remainingTime;
  j["completed"] = items.Completed();
  Json result = Json::object();
  for (const auto& [item, units] : items.getItemDict) {
    if (item == nullptr) continue;
    const std::string& name = item->AssetName();
    result[name] = (result.contains(name) ? result[name].get<std::int32_t>() : 0) + units;
  }
  j["result"] = result;
  return j;
}

// The manager names each shopper after the catalogue entry it copied; anything else reads as nobody.
Json ShopperCharacterJson(const ShopperManager& shoppers, const GameObject& shopper) {
  const ShopperDataBase* catalogue = shoppers.ShopperDataBaseInUse();
  const std::string_view name = shopper.name();
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (catalogue == nullptr || error != std::errc() || end != name.data() + name.size() ||
      index >= catalogue->ShopperLists().size()) {
    return nullptr;
  }
  return std::string(CharacterNameText(catalogue->ShopperLists()[index].characterName));
}

Json ShoppersJson(const ShopperManager& shoppers) {
  Json each = Json::array();
  for (const GameObject* shopper : shoppers._currentShopperList) {
    if (shopper == nullptr || shopper->IsDestroyed()) continue;
    Json s;
    s["character"] = ShopperCharacterJson(shoppers, *shopper);
    const auto* cart = shopper->GetComponent<ShopperDollyCart>();
    s["stoppedAtMat"] = cart != nullptr ? Json(cart->isBuying) : Json(nullptr);
    each.push_back(s);
  }
  Json j;
  j["count"] = each.size();
  j["each"] = each;
  return j;
}

// The visitor as the player sees it: whether it stands in the market, whom it stands for and the pictures it wears.
Json StoryJson(const StoryManager& story) {
  Json j;
  j["wholeStoryNum"] = story.wholeStoryNum.Value();
  j["isMissionAccepted"] = story.isMissionAccepted.Value();
  const StoryCharacter* visitor = story.storyCharacter;
  Json v;
  // Like a mat, the visitor of a closed tab still reads shown: it stands in the market, out of sight.
  v["shown"] = visitor != nullptr && visitor->gameObject().activeSelf();
  const bool assigned = visitor != nullptr && visitor->characterName != CharacterName::Null;
  v["character"] = assigned ? Json(std::string(CharacterNameText(visitor->characterName))) : Json(nullptr);
  Json pictures = Json::array();
  if (visitor != nullptr) {
    for (const Image* image : visitor->charactorImage) pictures.push_back(image != nullptr ? image->sprite : "");
  }
  v["pictures"] = pictures;
  j["visitor"] = v;
  return j;
}

bool Up(const Component* dialog) { return dialog != nullptr && dialog->gameObject().activeSelf(); }

// What waits to be announced on the market and what is on screen now.
Json AnnouncementsJson(const DialogManager& dialogs) {
  Json j;
  Json sales;
  sales["count"] = dialogs.salesAttr.salesNum;
  sales["sum"] = dialogs.salesAttr.salesTotalValue;
  sales["settling"] = dialogs.saleDialog != nullptr && dialogs.saleDialog->IsSettling();
  j["pendingSales"] = sales;
  Json rewards = Json::array();
  for (const DialogAttr& attr : dialogs.rewardQueue) {
    rewards.push_back(attr.item != nullptr ? Json(attr.item->AssetName()) : Json(nullptr));
  }
  j["rewardQueue"] = rewards;
  j["reviewQueue"] = dialogs.reviewQueue.size();
  Json showing = nullptr;
  if (Up(dialogs.saleDialog)) showing = "Sales";
  if (Up(dialogs.rewardDialog)) showing = "Reward";
  if (Up(dialogs.reviewDialog)) showing = "Review";
  j["showing"] = showing;
  return j;
}

Json SoundJson(const SoundManager& sound) {
  Json j;
  j["bgm"] = sound.CurrentBgm() >= 0 ? Json(sound.CurrentBgm()) : Json(nullptr);
  j["bgmMuted"] = sound.isMuteBgm.Value();
  j["seMuted"] = sound.isMuteSe.Value();
  return j;
}

Json TutorialJson(const TutrialManager& tutorial) {
  static constexpr const char* kLessons[] = {nullptr, "Toritate", "Hanbai", "GozaTuika", "Story"};
  Json j;
  const int lesson = tutorial.RunningLesson();
  j["lesson"] = lesson > 0 && lesson < 5 ? Json(kLessons[lesson]) : Json(nullptr);
  return j;
}

}  // namespace

std::optional<nlohmann::ordered_json> GameStateDump::Read(const SceneManager& scenes) {
  const Scene* scene = scenes.ActiveScene();
  if (scene == nullptr || scene->name() != MainScene::Name) return std::nullopt;
  Json game = Json::object();
  const PlayerParameter* player = Manager<PlayerParameter>(scenes);
  if (player != nullptr) game["player"] = PlayerJson(*player);
  const ItemManager* items = Manager<ItemManager>(scenes);
  if (items != nullptr) game["belongings"] = BelongingsJson(*items);
  if (const SaleBoxManager* mats = Manager<SaleBoxManager>(scenes)) game["mats"] = MatsJson(*mats);
  if (const AreaManager* areas = Manager<AreaManager>(scenes)) game["district"] = DistrictJson(*areas);
  if (items != nullptr) game["collection"] = CollectionJson(*items);
  if (const ShopperManager* shoppers = Manager<ShopperManager>(scenes)) game["shoppers"] = ShoppersJson(*shoppers);
  if (const StoryManager* story = Manager<StoryManager>(scenes)) game["story"] = StoryJson(*story);
  if (const DialogManager* dialogs = Manager<DialogManager>(scenes)) game["announcements"] = AnnouncementsJson(*dialogs);
  if (const SoundManager* sound = Manager<SoundManager>(scenes)) game["sound"] = SoundJson(*sound);
  if (const TutrialManager* tutorial = Manager<TutrialManager>(scenes)) game["tutorial"] = TutorialJson(*tutorial);
  return game;
}
