// Invariants of the catalogue the game ships in data/catalogue/.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/json_fields.h"

namespace {

const std::filesystem::path kDataDir = YAMIKIN_DEFAULT_ASSET_DIR;

const Catalogue& Shipped() {
  static const Catalogue catalogue = Catalogue::Load(kDataDir);
  return catalogue;
}

std::size_t CodePoints(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
  }
  return count;
}

const char* const kAreaRomaji[] = {"shinjuku",   "shibuya", "harajuku", "roppongi", "ikebukuro", "asakusa",
                                   "ueno",       "akihabara", "ginza",  "shinbashi", "urayasu",  "funabashi",
                                   "odaiba",     "yokohama", "shonan",  "yokosuka"};

const std::map<CharacterName, std::string>& CharacterRomaji() {
  static const std::map<CharacterName, std::string> romaji = {
      {CharacterName::サブ, "sabu"},       {CharacterName::まゆみ, "mayumi"},   {CharacterName::たくみ, "takumi"},
      {CharacterName::みき, "miki"},       {CharacterName::すみれ, "sumire"},   {CharacterName::竜也, "tatsuya"},
      {CharacterName::石田, "ishida"},     {CharacterName::宝条, "houjou"},     {CharacterName::だめ郎, "damero"},
      {CharacterName::男, "man"},          {CharacterName::女, "woman"},        {CharacterName::不良1, "furyo1"},
      {CharacterName::不良2, "furyo2"},    {CharacterName::不良3, "furyo3"},    {CharacterName::不良4, "furyo4"},
      {CharacterName::まもる, "mamoru"},   {CharacterName::子ども, "kodomo"},   {CharacterName::園長, "encho"},
      {CharacterName::おばあさん, "obaasan"}, {CharacterName::まゆみ整形後, "mayumi_after"},
  };
  return romaji;
}

TEST(ShippedCatalogue, SixteenDistrictsInOpeningOrderWithSixWeights) {
  const auto& areas = Shipped().areas.AreaList();
  ASSERT_EQ(areas.size(), 16U);
  EXPECT_EQ(areas.front().AreaName(), AreaName::新宿) << "the first lesson collects in 新宿, open from the start";
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const Area& area = areas[i];
    EXPECT_EQ(static_cast<std::size_t>(area.AreaName()), i) << "districts open in the order 新宿 … 横須賀";
    EXPECT_EQ(area.ItemProvability().size(), 6U) << AreaNameText(area.AreaName());
    EXPECT_GT(area.ItemProvability().back(), area.ItemProvability().front()) << "rarity 1 must be the commonest";
    EXPECT_EQ(area.AreaButtonSprite(), std::string("area_") + kAreaRomaji[i]);
    EXPECT_EQ(area.AreaImageSprite(), std::string("area_") + kAreaRomaji[i] + "_image");
  }
}

TEST(ShippedCatalogue, OneGoodPerDistrictAndRarityWithValuesRisingBothWays) {
  const ItemDataBase& items = Shipped().items;
  ASSERT_EQ(items.ItemLists().size(), 96U);
  std::map<std::pair<int, int>, const Item*> bySlot;
  for (const Item* item : items.ItemLists()) {
    bySlot[{static_cast<int>(item->AreaName()), item->Rarity()}] = item;
    EXPECT_EQ(item->ItemSprite(), "item_" + item->AssetName());
    EXPECT_GE(item->SalesGoal(), 1);
    EXPECT_FALSE(item->Information().empty()) << item->AssetName();
    std::size_t start = 0;
    for (;;) {  // every line of a name fits a goods cell
      const std::size_t end = item->ItemName().find('\n', start);
      const std::string line = item->ItemName().substr(start, end - start);
      EXPECT_GE(CodePoints(line), 1U) << item->AssetName();
      EXPECT_LE(CodePoints(line), 9U) << item->AssetName() << ": a long name needs a line break";
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  ASSERT_EQ(bySlot.size(), 96U);
  for (int district = 0; district < 16; ++district) {
    for (int rarity = 1; rarity <= 6; ++rarity) {
      const Item* item = bySlot.at({district, rarity});
      if (rarity > 1) {
        EXPECT_GT(item->Value(), bySlot.at({district, rarity - 1})->Value()) << item->AssetName();
      }
      if (district > 0) {
        EXPECT_GT(item->Value(), bySlot.at({district - 1, rarity})->Value()) << item->AssetName();
      }
    }
  }
}

// Every tally the game stores (sales, library, rewarded goods, mat contents) is keyed by item id, the good's place
// in goods.json. Goods may only be appended: moving or removing one hands a player's tallies to another good.
TEST(ShippedCatalogue, GoodsKeepTheirItemIdsAndNewOnesAreOnlyAppended) {
  const char* const released[] = {
      "tshirt1", "liquor1", "watch1", "camera1", "champagne1", "necklace1",
      "liquor2", "guitar1", "game1", "figure1", "turntable1", "sneaker1",
      "ring1", "water", "tshirt2", "dress1", "denim1", "bag1",
      "wine2", "chair2", "watch2", "brandy1", "painting1", "earring1",
      "pen", "pc1", "doll1", "costume1", "telescope1", "artwork1",
      "pot3", "pot2", "kimono2", "glass1", "windchime1", "cat1",
      "bike1", "bike2", "panda1", "bicycle3", "fossil1", "scroll1",
      "game3", "tv2", "drone1", "model1", "pc2", "game2",
      "meat2", "car1", "fountainpen1", "handbag1", "pearl1", "ring2",
      "rice3", "liquor3", "necktie1", "golf1", "train1", "gold1",
      "doll2", "doll3", "popcorn1", "castle1", "pass1", "crown1",
      "bike3", "pot1", "pear1", "horseshoe1", "trophy1", "racehorse1",
      "boat2", "tvcamera1", "robot1", "gondola1", "cruiser1", "fireworks1",
      "nikuman1", "scarf1", "gaslamp1", "brick1", "liner1", "bridge1",
      "sunglasses1", "aloha1", "surfboard1", "wetsuit1", "van1", "shell1",
      "curry1", "sukajan1", "anchor1", "binoculars1", "warship1", "helm1",
  };
  const auto& items = Shipped().items.ItemLists();
  ASSERT_GE(items.size(), std::size(released));
  for (std::size_t id = 0; id < std::size(released); ++id) {
    EXPECT_EQ(items[id]->AssetName(), released[id]) << "item id " << id;
  }
}

// A misspelt key loads without a word and leaves its field at the loader's default; the shipped files have none.
TEST(ShippedCatalogue, EveryKeyOfTheShippedFilesIsKnown) {
  EXPECT_EQ(Shipped().warnings.Lines(), std::vector<std::string>{});
}

TEST(ShippedCatalogue, EveryPictureTheStoryShowsExists) {
  const struct {
    CharacterName name;
    std::vector<int> pictures;
  } used[] = {
      {CharacterName::サブ, {0, 1, 2}},        {CharacterName::まゆみ, {0, 1, 2, 3}},
      {CharacterName::たくみ, {0, 1, 2}},      {CharacterName::みき, {0, 1, 2, 3}},
      {CharacterName::すみれ, {0, 1, 3, 4}},   {CharacterName::竜也, {0}},
      {CharacterName::石田, {0, 1, 2, 3, 5, 6, 7}}, {CharacterName::宝条, {0, 1}},
      {CharacterName::だめ郎, {0, 1, 2, 3}},   {CharacterName::不良1, {0, 1}},
      {CharacterName::不良2, {0, 1}},          {CharacterName::不良3, {0, 1}},
      {CharacterName::不良4, {0, 1}},          {CharacterName::まもる, {0, 1}},
      {CharacterName::子ども, {0, 1}},         {CharacterName::園長, {0}},
      {CharacterName::おばあさん, {0}},
  };
  const CharacterDataBase& characters = Shipped().characters;
  for (const auto& character : used) {
    for (const int picture : character.pictures) {
      const auto sprite = characters.CharacterSprite(character.name, picture);
      ASSERT_TRUE(sprite) << CharacterNameText(character.name) << " " << picture;
      EXPECT_EQ(*sprite, "chara_" + CharacterRomaji().at(character.name) + "_" + std::to_string(picture));
    }
  }
  EXPECT_EQ(characters.CharacterSprite(CharacterName::Null, 0), std::nullopt);
  for (const Character& character : characters.CharacterList()) {
    for (std::size_t i = 0; i < character.sprite.size(); ++i) {
      EXPECT_EQ(character.sprite[i], "chara_" + CharacterRomaji().at(character.name) + "_" + std::to_string(i));
    }
  }
}

TEST(ShippedCatalogue, CollectorsAndShoppers) {
  const auto& collecters = Shipped().collecters.CollecterList();
  ASSERT_EQ(collecters.size(), 6U);
  for (std::size_t n = 0; n < collecters.size(); ++n) {
    ASSERT_FALSE(collecters[n].sprite.empty());
    EXPECT_EQ(collecters[n].sprite[0], "collector_" + std::to_string(n) + "_0");
  }

  // The spawner's repeat block is sized by the catalogue in use; the two must be of one size to carry over the switch.
  EXPECT_EQ(Shipped().shoppers[0].ShopperLists().size(), Shipped().shoppers[1].ShopperLists().size());
  const std::set<CharacterName> story(StoryCharacterNames().begin(), StoryCharacterNames().end());
  for (const ShopperDataBase& shoppers : Shipped().shoppers) {
    const auto& list = shoppers.ShopperLists();
    ASSERT_GE(list.size(), 9U);
    for (const CharacterName name : story) {
      EXPECT_NE(shoppers.Find(name), nullptr) << CharacterNameText(name) << " must be able to visit";
    }
    // Entries 4 and 8 stand in when the random pick is the visitor: they must not be story characters themselves.
    EXPECT_EQ(story.count(list[4].characterName), 0U);
    EXPECT_EQ(story.count(list[8].characterName), 0U);
    for (const Shopper& shopper : list) {
      ASSERT_GE(shopper.shopperSprite.size(), 3U);
      EXPECT_FALSE(shopper.shopperTemplate.empty());
      for (std::size_t i = 0; i < shopper.shopperSprite.size(); ++i) {
        EXPECT_EQ(shopper.shopperSprite[i],
                  "shopper_" + CharacterRomaji().at(shopper.characterName) + "_" + std::to_string(i));
      }
    }
  }
  // まゆみ's last visit (the 37th of the order) falls after the switch at 35 cleared episodes: her new looks are in
  // the late catalogue, and not in the early one, where they would give her story away.
  EXPECT_NE(Shipped().ShoppersForStory(36).Find(CharacterName::まゆみ整形後), nullptr);
  EXPECT_EQ(Shipped().ShoppersForStory(0).Find(CharacterName::まゆみ整形後), nullptr);
}

// The interval between shoppers starts at 4 s and every お客の数 reward takes a fixed 0.15625 s off it, with no
// lower bound in the game. The goods must hold few enough of these rewards to keep the market readable, and the
// debug path that applies one more step per district must not reach 0 either.
TEST(ShippedCatalogue, ShopperIntervalRewardsKeepTheIntervalAboveAFloor) {
  constexpr double kStart = 4.0;
  constexpr double kStep = 0.15625;
  constexpr double kFloor = 2.5;
  int rewards = 0;
  for (const Item* item : Shipped().items.ItemLists()) rewards += item->RewardType() == RewardType::お客の数 ? 1 : 0;
  EXPECT_GT(rewards, 0);
  EXPECT_GE(kStart - rewards * kStep, kFloor) << rewards << " お客の数 rewards";
  const auto districts = static_cast<double>(Shipped().areas.AreaList().size());
  EXPECT_GT(kStart - (rewards + districts) * kStep, 0.0);
}

TEST(ShippedCatalogue, TheLuckyCharmIsARewardOnlyOnce) {
  int charms = 0;
  for (const Item* item : Shipped().items.ItemLists()) charms += item->RewardType() == RewardType::開運のお守り ? 1 : 0;
  EXPECT_EQ(charms, 1);
}

// Every request of the story, with the player's state when it is made as docs/economy.md models it (the
// "mixed" player: districts opened, collectors, units per draw). The good must be collectable by then, within
// 45 minutes of collecting in its own district.
TEST(ShippedCatalogue, EveryStoryRequestResolvesAndIsReachableWhenAsked) {
  const struct {
    int order;  // place in the story order, from 1
    const char* asset;
    int count;
    int openDistricts;
    int collectors;
    int yield;
  } requests[] = {
      {1, "tshirt1", 1, 2, 1, 2},    {2, "watch1", 1, 3, 2, 2},    {3, "guitar1", 3, 3, 2, 2},
      {4, "figure1", 1, 4, 2, 2},    {5, "game1", 3, 4, 2, 2},     {6, "camera1", 3, 5, 2, 2},
      {7, "pen", 10, 5, 3, 2},       {8, "watch2", 10, 5, 3, 2},   {9, "water", 13, 6, 3, 2},
      {10, "liquor1", 20, 7, 3, 2},  {11, "wine2", 18, 7, 3, 2},   {12, "pc1", 10, 7, 3, 2},
      {13, "doll1", 9, 8, 3, 2},     {14, "ring1", 18, 8, 3, 2},   {15, "bike1", 20, 9, 3, 2},
      {16, "chair2", 18, 9, 3, 2},   {17, "tv2", 12, 9, 4, 2},     {18, "liquor2", 35, 10, 4, 2},
      {19, "car1", 15, 10, 4, 2},    {20, "bike2", 25, 11, 4, 2},  {21, "meat2", 40, 11, 4, 2},
      {22, "game3", 30, 11, 4, 2},   {23, "rice3", 30, 12, 4, 2},  {24, "pot2", 15, 12, 4, 2},
      {25, "bicycle3", 5, 12, 5, 2}, {26, "tshirt2", 25, 12, 5, 3}, {27, "kimono2", 20, 13, 5, 3},
      {28, "doll3", 18, 13, 5, 3},   {29, "pot3", 25, 13, 5, 3},   {30, "doll2", 15, 13, 5, 3},
      {31, "liquor3", 18, 14, 5, 3}, {32, "pot1", 28, 14, 5, 3},   {38, "bike3", 35, 15, 7, 3},
      {39, "boat2", 34, 15, 7, 3},
  };
  const Catalogue& catalogue = Shipped();
  for (const auto& request : requests) {
    SCOPED_TRACE(std::to_string(request.order) + " " + request.asset);
    const Item* item = catalogue.items.FindByAssetName(request.asset);
    ASSERT_NE(item, nullptr);
    const int district = catalogue.areas.AreaIndex(item->AreaName());
    ASSERT_GE(district, 0);
    EXPECT_LT(district, request.openDistricts) << AreaNameText(item->AreaName()) << " is not open yet";
    EXPECT_LE(item->Rarity(), 4) << "the two top rarities are treasures, never requested";

    // Before the first episode is cleared every draw is rarity 1: the first request must be 新宿's rarity-1 good.
    const std::vector<float>& weights = catalogue.areas.AreaList()[static_cast<std::size_t>(district)].ItemProvability();
    float sum = 0.0F;
    for (const float w : weights) sum += w;
    double chance = weights[weights.size() - static_cast<std::size_t>(item->Rarity())] / sum;
    if (request.order == 1) {
      EXPECT_EQ(district, 0);
      EXPECT_EQ(item->Rarity(), 1);
      chance = 1.0;
    }
    const double collectionSeconds = 30.0 * (district + 1);
    const double unitsPerSecond = request.collectors * request.yield * chance / collectionSeconds;
    EXPECT_LE(request.count / unitsPerSecond / 60.0, 45.0) << "minutes of collecting";
  }
}

}  // namespace
