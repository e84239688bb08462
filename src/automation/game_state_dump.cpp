/*
 * Turns the state of the running game scene into one ordered JSON object for scripts to check.
 * Read first makes sure the right scene is active, then looks up one manager after another and
 * hands each one found to a helper that builds its section. The helpers take const references, so
 * they only read what the managers hold. A manager the scene lacks leaves its key out, while a gap
 * inside a section shows as null, false or an empty string, so a reader can tell the two apart.
 */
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
#include "market/money_bag.h"
#include "market/sale_dialog.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "market/shopper_dolly_cart.h"
#include "market/shopper_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "presentation/sound_manager.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"
#include "services/purchase_manager.h"
#include "scenes/main_scene.h"
#include "services/gift_box.h"
#include "services/ad_manager.h"
#include "services/inste_ad_manager.h"
#include "services/no_internet_pnl_ctrl.h"
#include "services/pre_inter_manager.h"
#include "state/player_parameter.h"
#include "platform/text.h"
#include "story/story_character.h"
#include "state/saved_date_time.h"
#include "story/story_manager.h"
#include "tutorial/tab_panel_manager.h"
#include "tutorial/tutrial_manager.h"

namespace {

using Json = nlohmann::ordered_json;

// Instance() logs an error when the scene has no such manager; the dump must not add lines to the log it reports.
template <class T>
T* Manager(const SceneManager& scenes) {
  // Find serves only as the test for existence; the pointer handed back is the one Instance()
  // gives. Callers must expect null.
  return scenes.Find<T>() != nullptr ? T::Instance() : nullptr;
}

// Keys come out in the order they are assigned here, because ordered_json keeps insertion order.
// Moving a line therefore changes the dump's text, though not its meaning.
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
  // Starts as an explicit object so that a player with no goods yields {}; a default Json left
  // without keys would print as null.
  Json j = Json::object();
  for (const auto& [item, units] : items.numOfItemDictionary) {
    if (item != nullptr && units > 0) j[item->AssetName()] = units;
  }
  return j;
}

// One entry per mat, in the order of saleBoxList. Null entries are skipped, so a position in the
// array equals the list index only while the list has no gaps.
Json MatsJson(const SaleBoxManager& mats) {
  Json j = Json::array();
  for (const SaleBox* mat : mats.saleBoxList) {
    if (mat == nullptr) continue;
    Json m;
    // A mat the player does not own is hidden by itself; a closed tab hides every mat through its parents.
    m["shown"] = mat->gameObject().activeSelf();
    const Item* item = mat->ItemOnSale();
    // An empty mat keeps its entry with a null item, so the mats after it do not move up.
    m["item"] = item != nullptr ? Json(item->AssetName()) : Json(nullptr);
    m["count"] = mat->numOfItemsInSaleBox.Value();
    j.push_back(m);
  }
  return j;
}

Json DistrictJson(const AreaManager& areas) {
  // Without a current area the key "district" is still written, with null; the key is missing only
  // when there is no AreaManager.
  if (areas.currentArea == nullptr) return nullptr;
  return std::string(AreaNameText(areas.currentArea->AreaName()));
}

Json CollectionJson(const ItemManager& items) {
  Json j;
  // Two names cover the mode: whatever is not TreasureHunt reads as "Yamikin", so a further mode
  // would need its own case here.
  j["mode"] = items.itemBoxMode == ItemManager::ItemBoxMode::TreasureHunt ? "TreasureHunt" : "Yamikin";
  j["remainingTime"] = items.remainingTime;
  j["completed"] = items.Completed();
  Json result = Json::object();
  for (const auto& [item, units] : items.getItemDict) {
    if (item == nullptr) continue;
    const std::string& name = item->AssetName();
    // Entries that share an asset name are added up: 2 units and then 3 of the same name give 5.
    // The right side runs before result[name] inserts the key, so contains() still sees whether
    // the name is new; reading a freshly inserted null as a number would throw.
    result[name] = (result.contains(name) ? result[name].get<std::int32_t>() : 0) + units;
  }
  j["result"] = result;
  return j;
}

// The manager names each shopper after the catalogue entry it copied; anything else reads as nobody.
Json ShopperCharacterJson(const ShopperManager& shoppers, const GameObject& shopper) {
  // The whole name must be a decimal index into the catalogue's list. With ten entries "7" gives
  // the eighth, while "", "-1", "7x" and "10" all give null.
  const ShopperDataBase* catalogue = shoppers.ShopperDataBaseInUse();
  const std::string_view name = shopper.name();
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // Each test guards the next use: the catalogue pointer is checked before its list is measured,
  // and the index is compared with the size before the list is read below.
  if (catalogue == nullptr || error != std::errc() || end != name.data() + name.size() ||
      index >= catalogue->ShopperLists().size()) {
    return nullptr;
  }
  return std::string(CharacterNameText(catalogue->ShopperLists()[index].characterName));
}

Json ShoppersJson(const ShopperManager& shoppers) {
  Json each = Json::array();
  for (const GameObject* shopper : shoppers._currentShopperList) {
    // Destroyed shoppers can still stand in the list, so they are passed over before their name or
    // components are read.
    if (shopper == nullptr || shopper->IsDestroyed()) continue;
    Json s;
    s["character"] = ShopperCharacterJson(shoppers, *shopper);
    const auto* cart = shopper->GetComponent<ShopperDollyCart>();
    // Null means the shopper has no cart component, which differs from false, a cart that is not
    // buying.
    s["stoppedAtMat"] = cart != nullptr ? Json(cart->isBuying) : Json(nullptr);
    each.push_back(s);
  }
  Json j;
  // Counts the entries written above, so it always matches "each" and can be smaller than the
  // manager's own list.
  j["count"] = each.size();
  j["each"] = each;
  return j;
}

// The visitor as the player sees it: whether it stands in the market, whom it stands for and the pictures it wears.
Json StoryJson(const StoryManager& story) {
  // Three groups: the story's progress, the visitor in the market and the scene being played. The
  // visitor's character and the scene's character come from different fields, so the two may
  // differ.
  Json j;
  j["wholeStoryNum"] = story.wholeStoryNum.Value();
  j["isMissionAccepted"] = story.isMissionAccepted.Value();
  // When the next visitor is due by the device clock: the clear time as last read plus the cooldown.
  j["nextVisitorDue"] =
      SavedDateTime::ToText(story.lastClearTime.AddSeconds(static_cast<double>(story.initialTimeToNextAppearance)));
  const StoryCharacter* visitor = story.storyCharacter;
  Json v;
  // Like a mat, the visitor of a closed tab still reads shown: it stands in the market, out of sight.
  v["shown"] = visitor != nullptr && visitor->gameObject().activeSelf();
  const bool assigned = visitor != nullptr && visitor->characterName != CharacterName::Null;
  v["character"] = assigned ? Json(std::string(CharacterNameText(visitor->characterName))) : Json(nullptr);
  Json pictures = Json::array();
  if (visitor != nullptr) {
    // A missing image adds an empty string rather than nothing, which keeps every picture at its
    // own index.
    for (const Image* image : visitor->charactorImage) pictures.push_back(image != nullptr ? image->sprite : "");
  }
  v["pictures"] = pictures;
  j["visitor"] = v;
  // The scene: whether one plays (from its first fade to its last end step), which episode, the line on screen and
  // whether the request waits for a button.
  Json scene;
  scene["playing"] = story.IsPlaying();
  scene["shown"] = story.storyCanvas != nullptr && story.storyCanvas->activeSelf();
  // loadCharacterName decides for both character and episode: while it is Null the episode number
  // is reported as null too, whatever loadStoryNum holds.
  const bool asked = story.loadCharacterName != CharacterName::Null;
  scene["character"] = asked ? Json(std::string(CharacterNameText(story.loadCharacterName))) : Json(nullptr);
  scene["episode"] = asked ? Json(story.loadStoryNum) : Json(nullptr);
  // A missing label reads as an empty string, the same as a label without text.
  scene["speaker"] = story.characterName != nullptr ? story.characterName->text : "";
  scene["line"] = story.lines != nullptr ? story.lines->text : "";
  scene["mission"] = story.missionPanel != nullptr && story.missionPanel->activeSelf();
  j["scene"] = scene;
  return j;
}

// Looks at the dialog's own switch, not at its parents', so a dialog left open under a closed tab
// still counts as up. A null dialog counts as down.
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
    // A queued reward without an item stays in the list as null, so the array's length is the
    // queue's length.
    rewards.push_back(attr.item != nullptr ? Json(attr.item->AssetName()) : Json(nullptr));
  }
  j["rewardQueue"] = rewards;
  j["reviewQueue"] = dialogs.reviewQueue.size();
  Json showing = nullptr;
  // The checks are not exclusive and a later one overwrites an earlier one: with the sales and the
  // review dialog both up, "Review" is reported. Null means none of the three is up.
  if (Up(dialogs.saleDialog)) showing = "Sales";
  if (Up(dialogs.rewardDialog)) showing = "Reward";
  if (Up(dialogs.reviewDialog)) showing = "Review";
  j["showing"] = showing;
  return j;
}

Json SoundJson(const SoundManager& sound) {
  Json j;
  // A negative number stands for no music and becomes null; 0 is a real track and is reported as
  // 0.
  j["bgm"] = sound.CurrentBgm() >= 0 ? Json(sound.CurrentBgm()) : Json(nullptr);
  j["bgmMuted"] = sound.isMuteBgm.Value();
  j["seMuted"] = sound.isMuteSe.Value();
  return j;
}

// A reward button's rest: the whole seconds left (0 when ready) and whether it takes a tap.
Json RestJson(const RewardAdButton& button) {
  Json j;
  j["rest"] = button.adGetRemainingTime;
  // All three conditions must hold: the button exists, it is interactable and the rest is over. A
  // rest of 0 alone therefore does not make it ready.
  j["ready"] = button.rewardAdButton != nullptr && button.rewardAdButton->interactable && !button.IsResting();
  return j;
}

// The interstitial schedule as the advertisement manager holds it; the keys and units are never part of it.
Json AdsJson(const AdManager& ads, const PreInterManager* notice) {
  Json j;
  j["started"] = ads.LoadIsDone;
  j["crntCount"] = ads.crntCount;
  j["insteCount"] = ads.insteCount;
  j["insteInterval"] = ads.insteInterval;
  j["crntInsteInterval"] = ads.crntInsteInterval;
  j["interstitialDisplayed"] = ads.insteManager != nullptr && ads.insteManager->IsDisplayed;
  // Tells only whether a callback is set; it is not called.
  j["rewardPending"] = static_cast<bool>(ads.callback);
  j["noticeShown"] = notice != nullptr && notice->PreInterDialog != nullptr && notice->PreInterDialog->activeSelf();
  j["noInternetPanel"] = ads.noInternetPnl != nullptr && ads.noInternetPnl->IsShown();
  return j;
}

Json PurchasesJson(const PurchaseManager& purchases, const SceneManager& scenes) {
  Json j;
  const TabPanelManager* tabs = Manager<TabPanelManager>(scenes);
  const Canvas* shop = tabs != nullptr ? tabs->gemShopCanvas : nullptr;
  // Unlike the mats and dialogs, this asks for activeInHierarchy, so the shop reads as shown only
  // if its parents are active too. Without a tab manager or a canvas it reads false.
  j["shopShown"] = shop != nullptr && shop->gameObject().activeInHierarchy();
  j["history"] = purchases.History();
  return j;
}

Json RemoteJson(const AnalyticsManager& analytics, const SceneManager& scenes) {
  Json j;
  j["ready"] = analytics.remoteConfigIsReady;
  const AdManager* ads = Manager<AdManager>(scenes);
  // Reads the same field as insteInterval in the "ads" section, so a script can compare it with
  // the remote settings in one place. Null when the scene has no AdManager.
  j["adInterval"] = ads != nullptr ? Json(ads->insteInterval) : Json(nullptr);
  j["appVer"] = analytics.APP_VER;
  j["userString"] = analytics.USER_STRING;
  j["isLogging"] = analytics.IsLogging;
  return j;
}

Json TutorialJson(const TutrialManager& tutorial) {
  // Indexed by the number RunningLesson() returns; slot 0 is a filler because lessons count from
  // 1.
  static constexpr const char* kLessons[] = {nullptr, "Toritate", "Hanbai", "GozaTuika", "Story"};
  Json j;
  const int lesson = tutorial.RunningLesson();
  // Lesson 2 gives "Hanbai"; 0, a negative number or 5 and above give null. The bound 5 is the
  // array's length, so a new name in the array needs a new bound here.
  j["lesson"] = lesson > 0 && lesson < 5 ? Json(kLessons[lesson]) : Json(nullptr);
  return j;
}

}  // namespace

std::optional<nlohmann::ordered_json> GameStateDump::Read(const SceneManager& scenes) {
  const Scene* scene = scenes.ActiveScene();
  // An empty optional says the game scene is not the active one; an empty object would mean that
  // it is, but without any of the managers.
  if (scene == nullptr || scene->name() != MainScene::Name) return std::nullopt;
  Json game = Json::object();
  const PlayerParameter* player = Manager<PlayerParameter>(scenes);
  if (player != nullptr) game["player"] = PlayerJson(*player);
  // Looked up once for two sections, belongings and collection, which stand apart to keep the
  // order of the keys.
  const ItemManager* items = Manager<ItemManager>(scenes);
  if (items != nullptr) game["belongings"] = BelongingsJson(*items);
  if (const SaleBoxManager* mats = Manager<SaleBoxManager>(scenes)) game["mats"] = MatsJson(*mats);
  if (const AreaManager* areas = Manager<AreaManager>(scenes)) game["district"] = DistrictJson(*areas);
  if (items != nullptr) game["collection"] = CollectionJson(*items);
  if (const ShopperManager* shoppers = Manager<ShopperManager>(scenes)) game["shoppers"] = ShoppersJson(*shoppers);
  if (const StoryManager* story = Manager<StoryManager>(scenes)) game["story"] = StoryJson(*story);
  if (const DialogManager* dialogs = Manager<DialogManager>(scenes)) game["announcements"] = AnnouncementsJson(*dialogs);
  if (const SoundManager* sound = Manager<SoundManager>(scenes)) game["sound"] = SoundJson(*sound);
  // The gift box and the money bag are fetched with Find directly, and both go through RestJson,
  // as each can be passed as a RewardAdButton.
  if (const GiftBox* gift = scenes.Find<GiftBox>()) game["giftBox"] = RestJson(*gift);
  if (const MoneyBag* bag = scenes.Find<MoneyBag>()) game["moneyBag"] = RestJson(*bag);
  // The notice manager may be null here; AdsJson then reports the notice as not shown and keeps
  // the rest of the section.
  if (const AdManager* ads = Manager<AdManager>(scenes)) game["ads"] = AdsJson(*ads, Manager<PreInterManager>(scenes));
  if (const PurchaseManager* buy = Manager<PurchaseManager>(scenes)) game["purchases"] = PurchasesJson(*buy, scenes);
  if (const AnalyticsManager* analytics = Manager<AnalyticsManager>(scenes)) {
    game["remote"] = RemoteJson(*analytics, scenes);
  }
  if (const TutrialManager* tutorial = Manager<TutrialManager>(scenes)) game["tutorial"] = TutorialJson(*tutorial);
  return game;
}
