#pragma once
#include <array>
#include <filesystem>

#include "catalogue/area_data_base.h"
#include "catalogue/character_data_base.h"
#include "catalogue/collecter_data_base.h"
#include "catalogue/item_data_base.h"
#include "catalogue/shopper_data_base.h"
#include "platform/data_warnings.h"

// Every designer catalogue of the game, loaded once from data/catalogue/ and read-only afterwards.
struct Catalogue {
  // Story episodes cleared up to which the first shopper catalogue walks the market; above it, the second.
  static constexpr int kLastStoryNumOfFirstShoppers = 35;

  ItemDataBase items;
  AreaDataBase areas;
  CharacterDataBase characters;
  CollecterDataBase collecters;
  // [0] "early": while `wholeStoryNum` ≤ 35; [1] "late": once it is above 35, the finale's looks (まゆみ整形後).
  std::array<ShopperDataBase, 2> shoppers;
  // Keys of the five files that no loader knows (each also logged as it was found).
  DataWarnings warnings;

  const ShopperDataBase& ShoppersForStory(int wholeStoryNum) const {
    return shoppers[wholeStoryNum > kLastStoryNumOfFirstShoppers ? 1 : 0];
  }

  // Reads goods.json, districts.json, characters.json, collectors.json and shoppers.json from
  // `dataDir`/catalogue/. Throws DataError naming file, entry and field on the first mistake; unknown keys only warn.
  static Catalogue Load(const std::filesystem::path& dataDir);
};
