#pragma once
#include <array>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "catalogue/area_data_base.h"
#include "catalogue/character_data_base.h"
#include "catalogue/collecter_data_base.h"
#include "catalogue/item_data_base.h"
#include "catalogue/shopper_data_base.h"
#include "platform/data_warnings.h"

// Reads one catalogue file each. `shownName` is how the file is named in error messages. Each throws DataError
// on the first mistake it finds and adds every key it does not know to `warnings`.
class CatalogueLoader {
 public:
  static AreaDataBase LoadDistricts(const std::filesystem::path& path, const std::string& shownName,
                                    DataWarnings& warnings);
  // Goods are checked against the districts: each good's district must be listed and weigh its rarity, no two goods
  // of one district share a rarity (the lottery would never draw the second), and every listed district has a good
  // of rarity 1 (the lottery's fallback).
  static ItemDataBase LoadGoods(const std::filesystem::path& path, const std::string& shownName,
                                const AreaDataBase& areas, DataWarnings& warnings);
  static CharacterDataBase LoadCharacters(const std::filesystem::path& path, const std::string& shownName,
                                          DataWarnings& warnings);
  static CollecterDataBase LoadCollectors(const std::filesystem::path& path, const std::string& shownName,
                                          DataWarnings& warnings);
  // The "early" and "late" catalogues, each with at least nine entries (the spawner uses entries 4 and 8) and both
  // of one size: the spawner's repeat block is sized by the catalogue in use and carries over the switch.
  static std::array<ShopperDataBase, 2> LoadShoppers(const std::filesystem::path& path, const std::string& shownName,
                                                     DataWarnings& warnings);

  // The same checks on a file's parsed text (the loaders above read the file and call these).
  static AreaDataBase ReadDistricts(const nlohmann::json& root, const std::string& shownName, DataWarnings& warnings);
  static ItemDataBase ReadGoods(const nlohmann::json& root, const std::string& shownName, const AreaDataBase& areas,
                                DataWarnings& warnings);
  static CharacterDataBase ReadCharacters(const nlohmann::json& root, const std::string& shownName,
                                          DataWarnings& warnings);
  static CollecterDataBase ReadCollectors(const nlohmann::json& root, const std::string& shownName,
                                          DataWarnings& warnings);
  static std::array<ShopperDataBase, 2> ReadShoppers(const nlohmann::json& root, const std::string& shownName,
                                                     DataWarnings& warnings);

  static bool IsValidAssetName(const std::string& assetName);
};
