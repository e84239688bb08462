/*
 * Checks the designer values in scene/main.json from three sides: the shipped file loads with the
 * expected numbers, those numbers fit the shipped catalogue and the shop buttons' price lists, and
 * edited copies are warned about or refused with an exact message. The first two tests load
 * straight from the shipped data folder. The other two parse the same file, change it in memory,
 * write it to a fixture folder and load that, so the shipped file stays untouched. Unknown keys
 * end up in the loaded object's warnings, while missing or bad values throw DataError.
 */
#include "scenes/scene_values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "catalogue/catalogue.h"
#include "catalogue/designer_data_fixture.h"
#include "market/new_area_item_button.h"
#include "market/new_collecter_button.h"
#include "market/new_item_box_button.h"
#include "platform/data_error.h"

namespace {

using nlohmann::json;

const std::filesystem::path kDataDir = YAMIKIN_DEFAULT_ASSET_DIR;

// Parses the file anew at each call, so a caller may edit its copy freely. A file that cannot be
// opened leaves the text empty, and json::parse throws on that, which fails the calling test.
json ShippedJson() {
  std::ifstream in(kDataDir / "scene" / "main.json");
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

TEST(SceneValues, ShippedValuesLoadWithTheBagUpgradesPriceList) {
  const SceneValues values = SceneValues::Load(kDataDir);
  // Entry i costs 10 * i, and entry 0 is a placeholder. The extra parentheses around the vector
  // keep the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(values.shop.capacityPrices,
            (std::vector<std::int32_t>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}));
  EXPECT_EQ(values.shop.newArea.name, "{area}に進出");
  EXPECT_FLOAT_EQ(values.shoppers.initialIntervalToGenerateShopper, 4.0F);
  EXPECT_FLOAT_EQ(values.shoppers.probabilityToShopping, 0.5F);
  EXPECT_FLOAT_EQ(values.shoppers.probabilityToPurchase, 0.7F);
  EXPECT_EQ(values.collection.itemBoxMode, "Yamikin");
  EXPECT_EQ(values.purchases.gemNum.size(), 5U);
  // No warnings means that the loader knew all the keys it checked in the shipped file.
  EXPECT_EQ(values.warnings.Lines(), std::vector<std::string>{});
}

// The shipped scene values against the shipped catalogue: what the shop sells and what the tutorial needs.
TEST(SceneValues, ShippedValuesFitTheShippedCatalogue) {
  const SceneValues values = SceneValues::Load(kDataDir);
  const Catalogue catalogue = Catalogue::Load(kDataDir);
  const SceneValues::Player& player = values.player;

  // One price per district, collector and bag level the shop can sell. The mat list is read at the mats owned, so
  // its last entry (the price of a seventh mat) goes unused with the row of six.
  const std::vector<std::int32_t> matPrices = NewItemBoxButton().priceList;
  EXPECT_EQ(NewAreaItemButton().priceList.size(), catalogue.areas.AreaList().size());
  EXPECT_EQ(NewCollecterButton().priceList.size(), catalogue.collecters.CollecterList().size());
  EXPECT_GE(matPrices.size(), static_cast<std::size_t>(values.market.saleBoxCount));
  // The fever's intervals tell 2 to 6 mats apart: with the dearest mat bought, the fever must be at its fastest.
  EXPECT_EQ(values.market.saleBoxCount, 6);
  // Counts both ends of the range: a bag growing from 10 to 20 by 5 would give (20 - 10) / 5 + 1 =
  // 3 levels. The price list needs as many entries, since its unused entry 0 takes the place of
  // the largest bag, which has no next upgrade to sell.
  const int levels = (player.maxCapacityOfItemBox - player.initialCapacityOfItemBox) / player.addCapacityNum + 1;
  EXPECT_GE(values.shop.capacityPrices.size(), static_cast<std::size_t>(levels));

  // The tutorial: one collection in 新宿 (every draw rarity 1), one skip paid with fingers, one sale, then the
  // second mat is bought with the money of that sale.
  EXPECT_GE(player.initialGem, values.collection.skipGemCost);
  const std::vector<const Item*> first = catalogue.items.AreaItemList(catalogue.areas.AreaList()[0].AreaName());
  const Item* firstRarityOne = nullptr;
  for (const Item* item : first) {
    // Keeps the earliest match in list order, so reordering the first district's items can change
    // which item the tutorial checks below rely on.
    if (item->Rarity() == 1 && firstRarityOne == nullptr) firstRarityOne = item;
  }
  // ASSERT rather than EXPECT, because the pointer is dereferenced right after and the test must
  // stop here if it is null.
  ASSERT_NE(firstRarityOne, nullptr);
  EXPECT_EQ(firstRarityOne->AssetName(), "tshirt1");
  // With the check below, this brackets the mat's price: initialMoney < price <= initialMoney +
  // item value. The list is indexed by mats already owned, so starting with 1 mat reads entry 1,
  // the second mat's price.
  EXPECT_GE(player.initialMoney + firstRarityOne->Value(),
            matPrices[static_cast<std::size_t>(player.initialSaleBoxNum)]);
  EXPECT_LT(player.initialMoney, matPrices[static_cast<std::size_t>(player.initialSaleBoxNum)])
      << "the lesson is that the sale pays for the mat";

  // One result box for each collector the player can ever have: bought ones plus 取り立て人の数 rewards.
  int rewardCollectors = 0;
  for (const Item* item : catalogue.items.ItemLists()) {
    rewardCollectors += item->RewardType() == RewardType::取り立て人の数 ? 1 : 0;
  }
  const int mostCollectors = static_cast<int>(catalogue.collecters.CollecterList().size()) + rewardCollectors;
  EXPECT_GE(values.collection.resultBoxCount, mostCollectors);
  EXPECT_GE(values.collection.collectorFigureCount, mostCollectors);

  // The library shows the goods page by page, one district a page.
  EXPECT_EQ(values.library.maxPageNum, static_cast<int>(catalogue.areas.AreaList().size()));
}

// One edit to the shipped JSON and the full error text it must cause. The pointer is a JSON
// pointer such as "/shop/capacityPrices/3"; an empty value means the member is removed, which is
// not the same as setting it to null.
struct BrokenCase {
  const char* pointer;
  std::optional<json> value;
  const char* message;
};

// Misspelt keys load the default of the field they were meant for without a word: each is named instead.
TEST(SceneValues, UnknownKeysAreNamedWithTheirGroup) {
  json values = ShippedJson();
  // Added beside the correctly spelt reviewGoal, which stays in place, so the load below must
  // still return the shipped goal and not 500.
  values["player"]["reveiwGoal"] = 500;
  values["shop"]["saleBoxPrice"] = json{0, 1};
  values["sounds"] = json::object();
  DesignerDataFixture folder;
  folder.Write("scene/main.json", values);
  const SceneValues loaded = SceneValues::Load(folder.Path());
  EXPECT_EQ(loaded.player.reviewGoal, ShippedJson()["player"]["reviewGoal"].get<int>());
  // The order is compared too. A key at the top level has no group to name, so its line goes
  // straight from the file to the field.
  EXPECT_EQ(loaded.warnings.Lines(),
            (std::vector<std::string>{
                R"(data/scene/main.json: player: field "reveiwGoal": not a known field; ignored)",
                R"(data/scene/main.json: shop: field "saleBoxPrice": not a known field; ignored)",
                R"(data/scene/main.json: field "sounds": not a known field; ignored)",
            }));
}

TEST(SceneValues, MistakesNameFileGroupAndField) {
  // Some cases lean on shipped values: deltaTimeToGenerateShopper of 4.0 equals the shipped
  // initial interval, so it proves that equality is refused as well. The two pathWaypoints lists
  // reach different rules: seven numbers are enough but odd, four are even but too few.
  const BrokenCase cases[] = {
      {"/player/initialMoney", "lots",
       R"(data/scene/main.json: player: field "initialMoney": expected an integer ≥ 0, got "lots")"},
      {"/shop", std::nullopt, R"(data/scene/main.json: field "shop": missing (expected an object))"},
      {"/shoppers/probabilityToShopping", 1.5,
       R"(data/scene/main.json: shoppers: field "probabilityToShopping": expected a number from 0.01 to 1, got 1.5)"},
      {"/shoppers/deltaTimeToGenerateShopper", 4.0,
       R"(data/scene/main.json: shoppers: field "deltaTimeToGenerateShopper": must be smaller than initialIntervalToGenerateShopper, or a wait could be 0 or negative)"},
      {"/collection/itemBoxMode", "Idle",
       R"(data/scene/main.json: collection: field "itemBoxMode": expected "Yamikin" or "TreasureHunt", got "Idle")"},
      {"/purchases/gemNum", json{10, 20, 30, 40, 50, 60},
       R"(data/scene/main.json: purchases: field "gemNum": expected exactly 5 entries, one per finger pack, got [10,20,30,40,50,60])"},
      {"/shop/capacityPrices", json{0, 5, 10},
       R"(data/scene/main.json: shop: field "capacityPrices": needs 16 entries (level 0 unused, then one per bag level below the largest bag), got 3)"},
      {"/shop/offers/OmamoriButton/caption", std::nullopt,
       R"(data/scene/main.json: shop.offers.OmamoriButton: field "caption": missing (expected a non-empty text))"},
      {"/market/saleBoxCount", 7,
       R"(data/scene/main.json: market: field "saleBoxCount": expected an integer from 1 to 6, got 7)"},
      {"/market/matLineHeights", json{300},
       R"(data/scene/main.json: market: field "matLineHeights": too few lines for saleBoxCount mats at matsPerLine to a line, got [300])"},
      {"/shop/capacityPrices/3", -1, R"(data/scene/main.json: shop: field "capacityPrices[3]": expected an integer ≥ 0, got -1)"},
      {"/player/initialSaleBoxNum", 8,
       R"(data/scene/main.json: player: field "initialSaleBoxNum": more mats at the start than market.saleBoxCount mats in the row)"},
      {"/game/gameSpeedIndex", 4,
       R"(data/scene/main.json: game: field "gameSpeedIndex": expected an integer from 0 to 3, got 4)"},
      {"/fever/questionText", "", R"(data/scene/main.json: fever: field "questionText": expected a non-empty text, got "")"},
      {"/shoppers/pathWaypoints", json{-480, -150, 0, -40, 480, -150, 500},
       R"(data/scene/main.json: shoppers: field "pathWaypoints": needs x, y pairs (an even count of numbers), got 7)"},
      {"/shoppers/pathWaypoints", json{-480, -150, 480, -150},
       R"(data/scene/main.json: shoppers: field "pathWaypoints": expected a list of at least 6 entries, each a number, got [-480,-150,480,-150])"},
      {"/sound/se", json::array(), R"(data/scene/main.json: sound: field "se": expected a list of at least 1 entries, each an integer ≥ 0, got [])"},
      {"/dialogs/forCocosUserText", std::nullopt, R"(data/scene/main.json: dialogs: field "forCocosUserText": missing (expected a non-empty text))"},
      {"/tabs/captions", json{"あ", "い", "う", "え", "お"},
       R"(data/scene/main.json: tabs: field "captions": expected exactly 4 entries: collection, market, shop, library, got ["あ","い","う","え","お"])"},
      {"/tabs/firstTab", 4, R"(data/scene/main.json: tabs: field "firstTab": expected an integer from 0 to 3, got 4)"},
  };
  for (const BrokenCase& c : cases) {
    // A fresh copy for each case keeps one mistake from hiding or adding to the next.
    json values = ShippedJson();
    const json::json_pointer pointer(c.pointer);
    if (c.value) {
      values[pointer] = *c.value;
    } else {
      // A member is erased through its parent: "/shop" has the root as parent and "shop" as last
      // token. Erasing by key works on objects, so a removal case must not point at an array
      // element.
      values[pointer.parent_pointer()].erase(pointer.back());
    }
    DesignerDataFixture folder;
    folder.Write("scene/main.json", values);
    try {
      (void)SceneValues::Load(folder.Path());
      // Reached when the load accepts the broken file. The failure does not end the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << "no error for " << c.pointer;
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.pointer;
    }
  }
}

}  // namespace
