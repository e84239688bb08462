#include "scenes/scene_values.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/json_fields.h"

namespace {

// Serves as both the minimum length and the exact length of gemNum. The error text spells the
// number out, so the two have to change together.
constexpr std::size_t kFingerPacks = 5;
// Fixes the number of tab captions and, less one, the highest firstTab. The error text for the
// captions repeats the number and names the tabs.
constexpr std::size_t kTabCount = 4;
// The fever's interval table tells 2 to 6 mats in use apart; a seventh mat would fall back to its slowest interval.
constexpr std::int32_t kMostMatsTheFeverTells = 6;

void ReadGame(const JsonFields& group, SceneValues::Game& game) {
  // At least one speed is required, each 1 or more. A non-empty list also keeps the upper bound of
  // the index below from becoming -1.
  game.gameSpeed = group.IntList("gameSpeed", 1, 1);
  // The index has to point into the list just read, so gameSpeed comes first: three speeds allow 0
  // to 2.
  game.gameSpeedIndex = group.Int("gameSpeedIndex", 0, static_cast<std::int32_t>(game.gameSpeed.size()) - 1);
}

void ReadPlayer(const JsonFields& group, SceneValues::Player& player) {
  player.initialMoney = group.Int("initialMoney", 0);
  player.initialGem = group.Int("initialGem", 0);
  player.initialSaleBoxNum = group.Int("initialSaleBoxNum", 1);
  player.initialSaleBoxCapacity = group.Int("initialSaleBoxCapacity", 1);
  player.initialCapacityOfItemBox = group.Int("initialCapacityOfItemBox", 1);
  player.addCapacityNum = group.Int("addCapacityNum", 0);
  // The starting capacity is the lower bound here, so it must already have been read. A maximum
  // equal to it is accepted and means the bag cannot grow.
  player.maxCapacityOfItemBox = group.Int("maxCapacityOfItemBox", player.initialCapacityOfItemBox);
  player.getItemYield = group.Int("getItemYield", 1);
  player.reviewGoal = group.Int("reviewGoal", 0);
}

void ReadCollection(const JsonFields& group, SceneValues::Collection& collection) {
  collection.itemBoxMode = group.String("itemBoxMode");
  // The match is exact, including case. Refusing other text here keeps a misspelt mode from
  // reaching the components as an unknown string.
  if (collection.itemBoxMode != "Yamikin" && collection.itemBoxMode != "TreasureHunt") {
    group.Fail("itemBoxMode", "expected \"Yamikin\" or \"TreasureHunt\"", &group.Raw("itemBoxMode"));
  }
  collection.generateItemInterval = group.Float("generateItemInterval", 0.1F);
  collection.skipGemCost = group.Int("skipGemCost", 0);
  collection.resultBoxCount = group.Int("resultBoxCount", 1);
  collection.collectorFigureCount = group.Int("collectorFigureCount", 1);
  collection.inProgressHeading = group.String("inProgressHeading");
  collection.completedHeading = group.String("completedHeading");
  collection.chooseHeading = group.String("chooseHeading");
  collection.skipCaption = group.String("skipCaption");
  collection.takeCaption = group.String("takeCaption");
  collection.skipCollectText = group.String("skipCollectText");
  collection.gotoGemShopText = group.String("gotoGemShopText");
}

void ReadShoppers(const JsonFields& group, SceneValues::Shoppers& shoppers) {
  shoppers.initialIntervalToGenerateShopper = group.Float("initialIntervalToGenerateShopper", 0.5F);
  shoppers.deltaTimeToGenerateShopper = group.Float("deltaTimeToGenerateShopper", 0.0F);
  // Equality is refused too: with an interval of 4, a delta of 4 could bring a wait down to 0,
  // while 3.5 still leaves 0.5.
  if (shoppers.deltaTimeToGenerateShopper >= shoppers.initialIntervalToGenerateShopper) {
    group.Fail("deltaTimeToGenerateShopper", "must be smaller than initialIntervalToGenerateShopper, or a wait "
                                             "could be 0 or negative");
  }
  // Shopping needs a chance of at least 0.01, whereas the purchase chance below may be 0, which
  // gives shoppers who stop but do not buy.
  shoppers.probabilityToShopping = group.Float("probabilityToShopping", 0.01F, 1.0F);
  shoppers.probabilityToPurchase = group.Float("probabilityToPurchase", 0.0F, 1.0F);
  shoppers.shopperMoveSpeed = group.Float("shopperMoveSpeed", 0.01F);
  shoppers.initialBuyTime = group.Float("initialBuyTime", 0.0F);
  shoppers.unitLength = group.Float("unitLength", 1.0F);
  // Six numbers are the minimum because a path needs three points and each point takes two
  // numbers.
  const std::vector<float> flat = group.FloatList("pathWaypoints", 6);
  // Seven numbers would pass the minimum length but leave the last x without a y, so the count is
  // checked before pairing.
  if (flat.size() % 2 != 0) {
    group.Fail("pathWaypoints", "needs x, y pairs (an even count of numbers), got " + std::to_string(flat.size()));
  }
  shoppers.pathWaypoints.clear();
  // Takes the numbers two at a time: 0, 10, 5, 20, 7, 30 becomes (0, 10), (5, 20), (7, 30).
  for (std::size_t i = 0; i + 1 < flat.size(); i += 2) shoppers.pathWaypoints.push_back({flat[i], flat[i + 1]});
}

// Needs the player group to be filled in already, since the number of prices required follows from
// the bag's capacities and its step.
void ReadShop(const JsonFields& group, const SceneValues::Player& player, SceneValues::Shop& shop,
              DataWarnings& warnings) {
  shop.capacityPrices = group.IntList("capacityPrices", 1, 0);
  // The bag offer shows from level 1 until the bag is at its largest; each level it shows at needs its price.
  if (player.addCapacityNum > 0 && player.initialCapacityOfItemBox < player.maxCapacityOfItemBox) {
    const std::int32_t room = player.maxCapacityOfItemBox - player.initialCapacityOfItemBox;
    // Divides rounding up, so a last, partial step counts as a level. From 10 to 25 in steps of 10
    // the room is 15 and (15 + 9) / 10 gives 2 levels, which need 3 entries. The enclosing
    // condition keeps the divisor above 0.
    const std::size_t levels = static_cast<std::size_t>((room + player.addCapacityNum - 1) / player.addCapacityNum);
    if (shop.capacityPrices.size() < levels + 1) {
      group.Fail("capacityPrices", "needs " + std::to_string(levels + 1) +
                                       " entries (level 0 unused, then one per bag level below the largest bag), got " +
                                       std::to_string(shop.capacityPrices.size()));
    }
  }
  shop.title = group.String("title");
  const JsonFields offers = group.Group("offers");
  // Pairs each offer's key in the file with the member it fills, so one loop reads them all. A new
  // offer needs a row here as well as a member in the struct.
  const std::pair<const char*, SceneValues::Shop::Offer*> kinds[] = {
      {"NewAreaItemButton", &shop.newArea},         {"NewCollecterButton", &shop.newCollecter},
      {"NewItemBoxButton", &shop.newItemBox},       {"AddCapacityOfItemBoxButton", &shop.addCapacity},
      {"GoldSabuButton", &shop.goldSabu},           {"OmamoriButton", &shop.omamori}};
  for (const auto& [name, offer] : kinds) {
    const JsonFields fields = offers.Group(name);
    offer->name = fields.String("name");
    offer->caption = fields.String("caption");
    // Reported here because these nested groups exist only inside this function; the closing loop
    // in Load covers the top-level groups and the file itself.
    fields.ReportUnknownFields(warnings);
  }
  offers.ReportUnknownFields(warnings);
}

}  // namespace

SceneValues SceneValues::Load(const std::filesystem::path& dataDir) {
  const std::string shown = JsonFields::ShownPath(dataDir, "scene/main.json");
  return Read(JsonFields::ReadFile(dataDir / "scene" / "main.json", shown), shown);
}

SceneValues SceneValues::Read(const nlohmann::json& root, const std::string& shown) {
  const JsonFields file(root, shown, "");
  SceneValues values;
  DataWarnings& warnings = values.warnings;
  const JsonFields game = file.Group("game");
  ReadGame(game, values.game);
  const JsonFields player = file.Group("player");
  ReadPlayer(player, values.player);
  const JsonFields collection = file.Group("collection");
  ReadCollection(collection, values.collection);

  const JsonFields market = file.Group("market");
  values.market.saleBoxCount = market.Int("saleBoxCount", 1, kMostMatsTheFeverTells);
  if (values.player.initialSaleBoxNum > values.market.saleBoxCount) {
    player.Fail("initialSaleBoxNum", "more mats at the start than market.saleBoxCount mats in the row");
  }
  values.market.matsPerLine = market.Int("matsPerLine", 1);
  values.market.matColumnPitch = market.Float("matColumnPitch", 1.0F);
  values.market.matLineHeights = market.FloatList("matLineHeights", 1);
  values.market.emptyMatCaption = market.String("emptyMatCaption");
  if (values.market.matLineHeights.size() * static_cast<std::size_t>(values.market.matsPerLine) <
      static_cast<std::size_t>(values.market.saleBoxCount)) {
    market.Fail("matLineHeights", "too few lines for saleBoxCount mats at matsPerLine to a line",
                &market.Raw("matLineHeights"));
  }

  const JsonFields shoppers = file.Group("shoppers");
  ReadShoppers(shoppers, values.shoppers);

  const JsonFields fever = file.Group("fever");
  values.fever.needFingerNum = fever.Int("needFingerNum", 0);
  values.fever.questionText = fever.String("questionText");

  const JsonFields shop = file.Group("shop");
  ReadShop(shop, values.player, values.shop, warnings);

  const JsonFields story = file.Group("story");
  values.story.initialTimeToNextAppearance = story.Int("initialTimeToNextAppearance", 0);
  values.story.missionTitle = story.String("missionTitle");
  values.story.giveCaption = story.String("giveCaption");
  values.story.notGiveCaption = story.String("notGiveCaption");
  values.story.clearedCaption = story.String("clearedCaption");
  values.story.allClearTitle = story.String("allClearTitle");
  values.story.allClearText = story.String("allClearText");
  values.story.allClearOkCaption = story.String("allClearOkCaption");
  const JsonFields rewards = file.Group("rewards");
  values.rewards.rewardGemNum = rewards.Int("rewardGemNum", 0);
  const JsonFields announcements = file.Group("announcements");
  SceneValues::Announcements& captions = values.announcements;
  captions.rewardTitle = announcements.String("rewardTitle");
  captions.rewardOkCaption = announcements.String("rewardOkCaption");
  captions.saleTitle = announcements.String("saleTitle");
  captions.saleAdCaption = announcements.String("saleAdCaption");
  captions.saleTakeCaption = announcements.String("saleTakeCaption");
  captions.reviewCaption = announcements.String("reviewCaption");
  captions.reviewDeclineCaption = announcements.String("reviewDeclineCaption");

  const JsonFields gifts = file.Group("gifts");
  values.gifts.addGemNum = gifts.Int("addGemNum", 0);
  values.gifts.initialAdGetRemainingTime = gifts.Int("initialAdGetRemainingTime", 1, 3599);
  values.gifts.moneyBagRemainingTime = gifts.Int("moneyBagRemainingTime", 1, 3599);
  values.gifts.giftCaption = gifts.String("giftCaption");
  values.gifts.moneyBagCaption = gifts.String("moneyBagCaption");
  values.gifts.diaGetTitle = gifts.String("diaGetTitle");

  const JsonFields effects = file.Group("effects");
  values.effects.jumpPower = effects.Float("jumpPower", 0.0F);
  values.effects.jumpMoneyDuration = effects.Float("jumpMoneyDuration", 0.0F);
  values.effects.jumpItemDuration = effects.Float("jumpItemDuration", 0.0F);
  values.effects.fallItemDuration = effects.Float("fallItemDuration", 0.0F);
  values.effects.toScale = effects.Float("toScale", 0.0F);
  values.effects.punchDuration = effects.Float("punchDuration", 0.0F);
  values.effects.punchScale = effects.Float("punchScale", 0.0F);
  values.effects.kamiWorldUnit = effects.Float("kamiWorldUnit", 1.0F);
  values.effects.showerTop = effects.Float("showerTop", 0.0F);

  const JsonFields library = file.Group("library");
  values.library.minDragAmount = library.Float("minDragAmount", 0.0F);
  values.library.maxPageNum = library.Int("maxPageNum", 1);
  for (const auto& [field, text] : {std::pair<const char*, std::string*>{"title", &values.library.title},
                                    {"characterCaption", &values.library.characterCaption},
                                    {"characterNote", &values.library.characterNote},
                                    {"itemCaption", &values.library.itemCaption},
                                    {"itemNote", &values.library.itemNote},
                                    {"backCaption", &values.library.backCaption},
                                    {"lockedName", &values.library.lockedName},
                                    {"storyNote", &values.library.storyNote},
                                    {"episodeCaption", &values.library.episodeCaption},
                                    {"replayCaption", &values.library.replayCaption},
                                    {"lockedEpisodeCaption", &values.library.lockedEpisodeCaption},
                                    {"previousCaption", &values.library.previousCaption},
                                    {"nextCaption", &values.library.nextCaption}}) {
    *text = library.String(field);
  }
  if (values.library.episodeCaption.find("{n}") == std::string::npos) {
    library.Fail("episodeCaption", "must hold \"{n}\" where the episode's number goes",
                 &library.Raw("episodeCaption"));
  }

  const JsonFields ads = file.Group("ads");
  values.ads.insteInterval = ads.Float("insteInterval", 0.0F);
  values.ads.insteCount = ads.Int("insteCount", 1);
  values.ads.internetInterval = ads.Float("internetInterval", 0.1F);
  values.ads.noInternetTitle = ads.String("noInternetTitle");
  values.ads.noInternetText = ads.String("noInternetText");
  values.ads.noInternetButton = ads.String("noInternetButton");
  values.ads.preInterText = ads.String("preInterText");

  const JsonFields purchases = file.Group("purchases");
  values.purchases.gemNum = purchases.IntList("gemNum", kFingerPacks, 1);
  if (values.purchases.gemNum.size() != kFingerPacks) {
    purchases.Fail("gemNum", "expected exactly 5 entries, one per finger pack", &purchases.Raw("gemNum"));
  }
  values.purchases.appVer = purchases.String("appVer");
  values.purchases.shopTitle = purchases.String("shopTitle");
  values.purchases.shopCaption = purchases.String("shopCaption");
  values.purchases.buyCaption = purchases.String("buyCaption");
  values.purchases.closeCaption = purchases.String("closeCaption");

  const JsonFields sound = file.Group("sound");
  values.sound.bgm = sound.IntList("bgm", 1, 0);
  values.sound.se = sound.IntList("se", 1, 0);

  const JsonFields dialogs = file.Group("dialogs");
  values.dialogs.openSeconds = dialogs.Float("openSeconds", 0.0F);
  values.dialogs.closeSeconds = dialogs.Float("closeSeconds", 0.0F);
  values.dialogs.forCocosUserText = dialogs.String("forCocosUserText");
  values.dialogs.areaSelectText = dialogs.String("areaSelectText");

  const JsonFields belongings = file.Group("belongings");
  values.belongings.title = belongings.String("title");
  values.belongings.autoSelectCaption = belongings.String("autoSelectCaption");
  values.belongings.closeCaption = belongings.String("closeCaption");

  const JsonFields tabs = file.Group("tabs");
  values.tabs.captions = tabs.StringList("captions", kTabCount);
  if (values.tabs.captions.size() != kTabCount) {
    tabs.Fail("captions", "expected exactly 4 entries: collection, market, shop, library", &tabs.Raw("captions"));
  }
  values.tabs.firstTab = tabs.Int("firstTab", 0, static_cast<std::int32_t>(kTabCount) - 1);

  for (const JsonFields* group : {&game, &player, &collection, &market, &shoppers, &fever, &shop, &story, &rewards,
                                  &announcements, &gifts, &effects, &library, &ads, &purchases, &sound, &dialogs, &belongings, &tabs, &file}) {
    group->ReportUnknownFields(warnings);
  }
  return values;
}
