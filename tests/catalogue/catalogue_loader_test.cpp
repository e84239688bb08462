#include "catalogue/catalogue_loader.h"

#include <gtest/gtest.h>

#include <optional>

#include "catalogue/catalogue.h"
#include "catalogue/designer_data_fixture.h"
#include "platform/data_error.h"

namespace {

using nlohmann::json;

// Builds one good with every field filled in. The asset name serves as the display name and as the
// end of the picture's name too, so a caller states only what matters to the tests: asset,
// district and rarity.
json Good(const char* asset, const char* area, int rarity) {
  return {{"assetName", asset}, {"itemName", asset},  {"itemSprite", std::string("item_") + asset},
          {"areaName", area},   {"value", 5},         {"rarity", rarity},    {"salesGoal", 10},
          {"rewardType", "指"}, {"rewardValue", 2},   {"information", ""}};
}

// The six weights are the fewest the loader takes, one for each rarity. They add up to 100 here,
// but the loader's complaint is about a sum of 0.
json District(const char* area) {
  return {{"areaName", area},
          {"areaButtonSprite", "area_x"},
          {"areaImageSprite", "area_x_image"},
          {"itemProvability", {1, 3, 6, 12, 25, 53}}};
}

// Nine shoppers with three pictures each, both the smallest numbers the loader takes. The order
// matters, because expected messages name entries by position: 3 is "すみれ" and 4 is "男".
json ShopperList() {
  json list = json::array();
  const char* names[] = {"まゆみ", "たくみ", "みき", "すみれ", "男", "竜也", "石田", "宝条", "女"};
  for (const char* name : names) {
    list.push_back({{"characterName", name}, {"shopperTemplate", "shopper"}, {"shopperSprite", {"a", "b", "c"}}});
  }
  return list;
}

// A small catalogue that loads; each case below breaks one thing in it.
struct Files {
  json districts = {{"districts", {District("新宿"), District("渋谷")}}};
  // Each district needs a good of rarity 1, and none may have two goods of the same rarity. Broken
  // cases rest on this choice: moving guitar1 to rarity 2 leaves 渋谷 without a common good, and
  // moving watch1 to rarity 1 gives 新宿 two.
  json goods = {{"goods", {Good("tshirt1", "新宿", 1), Good("guitar1", "渋谷", 1), Good("watch1", "新宿", 2)}}};
  // nlohmann::json turns a braced list into an object when each element is a pair that starts with
  // a text, and into a list otherwise. The additional braces around the entry therefore make a
  // list with one object in it.
  json characters = {{"characters", {{{"name", "サブ"}, {"sprite", {"chara_sabu_0", "chara_sabu_1"}}}}}};
  json collectors = {{"collectors", {{{"sprite", {"collector_0_0"}}}}}};
  // Both lists have to be of one size, so they come from the same function.
  json shoppers = {{"catalogues", {{"early", ShopperList()}, {"late", ShopperList()}}}};

  // Gives the file's json by reference, so that a case can change it in place. Any name but the
  // first four means the shoppers.
  json& ByName(const std::string& name) {
    if (name == "districts") return districts;
    if (name == "goods") return goods;
    if (name == "characters") return characters;
    if (name == "collectors") return collectors;
    return shoppers;
  }
  // Writes the whole set, so that a test's own change is the only difference from a catalogue that
  // loads.
  void WriteTo(const DesignerDataFixture& folder) {
    folder.Write("catalogue/districts.json", districts);
    folder.Write("catalogue/goods.json", goods);
    folder.Write("catalogue/characters.json", characters);
    folder.Write("catalogue/collectors.json", collectors);
    folder.Write("catalogue/shoppers.json", shoppers);
  }
};

TEST(CatalogueLoader, TheSmallCatalogueLoads) {
  DesignerDataFixture folder;
  Files files;
  files.WriteTo(folder);
  const Catalogue catalogue = Catalogue::Load(folder.Path());
  EXPECT_EQ(catalogue.areas.AreaList().size(), 2U);
  ASSERT_EQ(catalogue.items.ItemLists().size(), 3U);
  // Ids follow the order in goods.json, counted from 0, so guitar1 as the second entry has id 1.
  EXPECT_EQ(catalogue.items.ItemById(1)->AssetName(), "guitar1");
  EXPECT_EQ(catalogue.items.ItemById(1)->AreaName(), AreaName::渋谷);
  EXPECT_EQ(catalogue.items.ItemById(2)->Rarity(), 2);
  EXPECT_EQ(catalogue.characters.CharacterSprite(CharacterName::サブ, 1), "chara_sabu_1");
  EXPECT_EQ(catalogue.shoppers[1].ShopperLists().size(), 9U);
  // Story number 35 is the last for the first list and 36 the first for the second. Addresses are
  // compared, because both lists have the same content and values could not tell them apart.
  EXPECT_EQ(&catalogue.ShoppersForStory(35), &catalogue.shoppers[0]);
  EXPECT_EQ(&catalogue.ShoppersForStory(36), &catalogue.shoppers[1]);
  EXPECT_TRUE(catalogue.warnings.Empty());
}

// A misspelt key would load without a word and leave its field at the loader's default: each one is named with
// its file and entry, in file order, and the catalogue still loads.
TEST(CatalogueLoader, UnknownKeysAreNamedWithFileAndEntry) {
  DesignerDataFixture folder;
  Files files;
  files.goods["goods"][1]["informaton"] = "typo";
  // Added after "informaton" but expected before it: nlohmann::json keeps the keys of an object
  // sorted, so both the written file and the warnings have them in alphabetical order.
  files.goods["goods"][1]["colour"] = "red";
  files.goods["version"] = 2;
  files.districts["districts"][0]["itemProbability"] = json{1, 2, 3, 4, 5, 6};
  files.characters["characters"][0]["sprites"] = json::array();
  files.collectors["collectors"][0]["name"] = "x";
  files.shoppers["catalogues"]["late"][4]["shopperTemplates"] = "y";
  files.shoppers["catalogues"]["middle"] = json::array();
  files.WriteTo(folder);
  const Catalogue catalogue = Catalogue::Load(folder.Path());
  // The correctly spelt key is still there with its empty text, so the text under the misspelt one
  // must not turn up here.
  EXPECT_EQ(catalogue.items.ItemById(1)->Information(), "");
  // The whole list is compared, so an additional, missing or misplaced warning fails too. Files
  // come in the order districts, goods, characters, collectors, shoppers.
  EXPECT_EQ(catalogue.warnings.Lines(),
            (std::vector<std::string>{
                R"(data/catalogue/districts.json: districts[0] ("新宿"): field "itemProbability": not a known field; ignored)",
                R"(data/catalogue/goods.json: goods[1] ("guitar1"): field "colour": not a known field; ignored)",
                R"(data/catalogue/goods.json: goods[1] ("guitar1"): field "informaton": not a known field; ignored)",
                R"(data/catalogue/goods.json: field "version": not a known field; ignored)",
                R"(data/catalogue/characters.json: characters[0] ("サブ"): field "sprites": not a known field; ignored)",
                R"(data/catalogue/collectors.json: collectors[0]: field "name": not a known field; ignored)",
                R"(data/catalogue/shoppers.json: catalogues.late[4] ("男"): field "shopperTemplates": not a known field; ignored)",
                R"(data/catalogue/shoppers.json: catalogues: field "middle": not a known field; ignored)",
            }));
}

struct BrokenCase {
  const char* file;                  // which of the five files
  // A JSON Pointer: "/goods/0/value" is the field "value" of the first entry in "goods".
  const char* pointer;               // what to change in it
  std::optional<json> value;         // the new value; none removes the field
  const char* message;               // the whole message, or its start when it quotes a long value
};

TEST(CatalogueLoader, EveryMistakeNamesFileEntryAndField) {
  // Some values look right on their own. 3000000000 is positive but above 2147483647, the largest
  // signed 32-bit number. "横須賀" is a real district name, unlike "大阪", yet the small districts.json
  // does not list it. Others break a rule between entries: a repeated assetName, a second good of
  // one rarity in a district, a district listed twice, or shopper lists of different sizes.
  const BrokenCase cases[] = {
      {"goods", "/goods/0/value", "abc",
       R"(data/catalogue/goods.json: goods[0] ("tshirt1"): field "value": expected an integer ≥ 1, got "abc")"},
      {"goods", "/goods/0/value", 1.5,
       R"(data/catalogue/goods.json: goods[0] ("tshirt1"): field "value": expected an integer ≥ 1, got 1.5)"},
      {"goods", "/goods/0/value", 3000000000U,
       R"(data/catalogue/goods.json: goods[0] ("tshirt1"): field "value": expected an integer ≥ 1, got 3000000000)"},
      {"goods", "/goods/2/rarity", 7,
       R"(data/catalogue/goods.json: goods[2] ("watch1"): field "rarity": expected an integer from 1 to 6, got 7)"},
      {"goods", "/goods/1/assetName", std::nullopt,
       R"(data/catalogue/goods.json: goods[1]: field "assetName": missing (expected a non-empty text))"},
      {"goods", "/goods/2/assetName", "tshirt1",
       R"(data/catalogue/goods.json: goods[2] ("tshirt1"): field "assetName": already used by goods[0] ("tshirt1"))"},
      {"goods", "/goods/0/assetName", "T-shirt",
       R"(data/catalogue/goods.json: goods[0] ("T-shirt"): field "assetName": expected only a–z, 0–9 and "_", got "T-shirt")"},
      {"goods", "/goods/1/areaName", "大阪",
       R"(data/catalogue/goods.json: goods[1] ("guitar1"): field "areaName": expected one of the sixteen district names, got "大阪")"},
      {"goods", "/goods/1/areaName", "横須賀",
       R"(data/catalogue/goods.json: goods[1] ("guitar1"): field "areaName": the district "横須賀" is not in districts.json)"},
      {"goods", "/goods/1/rarity", 2,
       R"(data/catalogue/goods.json: field "goods": the district "渋谷" has no good of rarity 1, which every collection there falls back to)"},
      {"goods", "/goods/2/rarity", 1,
       R"(data/catalogue/goods.json: goods[2] ("watch1"): field "rarity": "新宿" already has a good of rarity 1 (goods[0] ("tshirt1")); the lottery would never draw this one)"},
      {"goods", "/goods/0/rewardType", "お金",
       R"(data/catalogue/goods.json: goods[0] ("tshirt1"): field "rewardType": expected a reward type such as "指", got "お金")"},
      {"goods", "/goods/0/rewardValue", 0,
       R"(data/catalogue/goods.json: goods[0] ("tshirt1"): field "rewardValue": expected an integer ≥ 1, got 0)"},
      {"goods", "/goods/0/itemName", "\nTシャツ",
       R"(data/catalogue/goods.json: goods[0] ("tshirt1"): field "itemName": a line break may only stand between two lines, got "\nTシャツ")"},
      {"goods", "/goods", json::object(),
       R"(data/catalogue/goods.json: field "goods": expected a list of at least 1 objects, got {})"},
      {"districts", "/districts/0/itemProvability", json{1, 2, 3, 4, 5},
       R"(data/catalogue/districts.json: districts[0] ("新宿"): field "itemProvability": expected a list of at least 6 entries, each a number ≥ 0, got [1,2,3,4,5])"},
      {"districts", "/districts/1/itemProvability/2", -1,
       R"(data/catalogue/districts.json: districts[1] ("渋谷"): field "itemProvability[2]": expected a number ≥ 0, got -1)"},
      {"districts", "/districts/1/itemProvability", json{0, 0, 0, 0, 0, 0},
       R"(data/catalogue/districts.json: districts[1] ("渋谷"): field "itemProvability": the weights add up to 0; the lottery could draw nothing)"},
      {"districts", "/districts/1/areaName", "新宿",
       R"(data/catalogue/districts.json: districts[1] ("新宿"): field "areaName": the district "新宿" is listed twice)"},
      {"characters", "/characters/0/name", "Null",
       R"(data/catalogue/characters.json: characters[0] ("Null"): field "name": Null has no pictures and is not listed)"},
      {"characters", "/characters/0/sprite", json::array(),
       R"(data/catalogue/characters.json: characters[0] ("サブ"): field "sprite": expected a list of at least 1 non-empty texts, got [])"},
      {"collectors", "/collectors/0/sprite/0", "",
       R"(data/catalogue/collectors.json: collectors[0]: field "sprite[0]": expected a non-empty text, got "")"},
      {"shoppers", "/catalogues/late/3/shopperSprite", json{"a", "b"},
       R"(data/catalogue/shoppers.json: catalogues.late[3] ("すみれ"): field "shopperSprite": expected a list of at least 3 non-empty texts, got ["a","b"])"},
      {"shoppers", "/catalogues/early/8", std::nullopt,
       R"(data/catalogue/shoppers.json: catalogues: field "early": expected a list of at least 9 objects, got [)"},
      {"shoppers", "/catalogues/late/9",
       json{{"characterName", "女"}, {"shopperTemplate", "shopper"}, {"shopperSprite", {"a", "b", "c"}}},
       R"(data/catalogue/shoppers.json: catalogues: field "late": holds 10 entries and "early" 9; both must be of one size)"},
      {"shoppers", "/catalogues/early/0/characterName", "サブちゃん",
       R"(data/catalogue/shoppers.json: catalogues.early[0] ("サブちゃん"): field "characterName": expected a character name, got "サブちゃん")"},
  };
  for (const BrokenCase& c : cases) {
    // Each case starts from a new folder and an unbroken set, so no change carries over to the
    // next one.
    DesignerDataFixture folder;
    Files files;
    json& target = files.ByName(c.file);
    const json::json_pointer pointer(c.pointer);
    if (c.value) {
      // Overwrites what is there, or adds it: the non-const operator[] makes a list longer when
      // the index is past its end, so "/catalogues/late/9" becomes a tenth shopper after the nine.
      target[pointer] = *c.value;
    } else {
      // An element is erased through its container, so the removal works on the parent of what the
      // pointer names.
      json& parent = target[pointer.parent_pointer()];
      if (parent.is_array()) {
        // The last part of a pointer is text, and a list needs a number: "/catalogues/early/8"
        // removes the ninth shopper and leaves eight, one too few.
        parent.erase(static_cast<std::size_t>(std::stoul(pointer.back())));
      } else {
        parent.erase(pointer.back());
      }
    }
    files.WriteTo(folder);
    try {
      (void)Catalogue::Load(folder.Path());
      // Reached only when Load returns, which means that the mistake went unnoticed.
      ADD_FAILURE() << "no error for " << c.file << c.pointer;
    } catch (const DataError& e) {
      const std::string message = e.what();
      // Cuts the real message to the length of the expected one, so a case may give just the
      // start. A real message shorter than that stays whole and does not match.
      EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << c.file << c.pointer;
    }
  }
}

TEST(CatalogueLoader, UnreadableFilesAreNamed) {
  // Cut short, and a number beyond every double (which the JSON parser refuses with an error of another kind).
  for (const std::string broken : {"{ \"goods\": [ ", "{ \"goods\": [ 1e999 ] }"}) {
    DesignerDataFixture folder;
    Files files;
    files.WriteTo(folder);
    folder.Write("catalogue/goods.json", broken);
    try {
      (void)Catalogue::Load(folder.Path());
      ADD_FAILURE() << "broken JSON accepted: " << broken;
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("data/catalogue/goods.json: not valid JSON", 0), 0U) << e.what();
      EXPECT_EQ(e.File(), "data/catalogue/goods.json");
    }
  }
  DesignerDataFixture folder;
  Files files;
  files.WriteTo(folder);
  std::filesystem::remove(folder.Path() / "catalogue" / "collectors.json");
  try {
    (void)Catalogue::Load(folder.Path());
    ADD_FAILURE() << "missing file accepted";
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "data/catalogue/collectors.json: cannot open the file");
  }
}

}  // namespace
