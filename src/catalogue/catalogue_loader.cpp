#include "catalogue/catalogue_loader.h"

#include <map>
#include <set>
#include <utility>

#include "platform/json_fields.h"

namespace {

// Least length of a district's weight list. A longer list is accepted, and its length becomes the
// highest rarity a good of that district may have.
constexpr std::size_t kMinWeights = 6;
// The spawner's highest fixed entry is 8, counted from 0, so a catalogue needs 8 + 1 = 9 entries.
constexpr std::size_t kMinShopperEntries = 9;
constexpr std::size_t kShopperPicturesUsed = 3;

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

// Keeps the entries in file order, since the spawner picks some by position. Unlike in
// `LoadCharacters`, a character may appear in several entries here.
ShopperDataBase ReadShopperCatalogue(const JsonFields& catalogues, std::string_view name, DataWarnings& warnings) {
  ShopperDataBase shoppers;
  for (const JsonFields& entry : catalogues.Entries(name, kMinShopperEntries, "characterName")) {
    Shopper shopper;
    shopper.characterName = entry.Choice<CharacterName>("characterName", ParseCharacterName, "a character name");
    shopper.shopperTemplate = entry.String("shopperTemplate");
    shopper.shopperSprite = entry.StringList("shopperSprite", kShopperPicturesUsed);
    entry.ReportUnknownFields(warnings);
    shoppers.shopperLists.push_back(std::move(shopper));
  }
  return shoppers;
}

}  // namespace

// Checks byte by byte against plain ASCII ranges, so capitals, hyphens, spaces and any byte of a
// multi-byte character are refused: "t_shirt2" passes, "T-shirt" does not.
bool CatalogueLoader::IsValidAssetName(const std::string& assetName) {
  if (assetName.empty()) return false;
  for (const char c : assetName) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

AreaDataBase CatalogueLoader::LoadDistricts(const std::filesystem::path& path, const std::string& shownName,
                                            DataWarnings& warnings) {
  return ReadDistricts(JsonFields::ReadFile(path, shownName), shownName, warnings);
}

AreaDataBase CatalogueLoader::ReadDistricts(const nlohmann::json& root, const std::string& shownName,
                                            DataWarnings& warnings) {
  const JsonFields file(root, shownName, "");
  AreaDataBase areas;
  for (const JsonFields& entry : file.Entries("districts", 1, "areaName")) {
    Area area;
    area.areaName = entry.Choice<AreaName>("areaName", ParseAreaName, "one of the sixteen district names");
    if (areas.FindArea(area.areaName) != nullptr) {
      entry.Fail("areaName", "the district " + Quoted(AreaNameText(area.areaName)) + " is listed twice");
    }
    area.areaButtonSprite = entry.String("areaButtonSprite");
    area.areaImageSprite = entry.String("areaImageSprite");
    area.itemProvability = entry.FloatList("itemProvability", kMinWeights, 0.0F);
    float sum = 0.0F;
    for (const float weight : area.itemProvability) sum += weight;
    if (sum <= 0.0F) entry.Fail("itemProvability", "the weights add up to 0; the lottery could draw nothing");
    entry.ReportUnknownFields(warnings);
    areas.areaList.push_back(std::move(area));
  }
  file.ReportUnknownFields(warnings);
  return areas;
}

ItemDataBase CatalogueLoader::LoadGoods(const std::filesystem::path& path, const std::string& shownName,
                                        const AreaDataBase& areas, DataWarnings& warnings) {
  return ReadGoods(JsonFields::ReadFile(path, shownName), shownName, areas, warnings);
}

ItemDataBase CatalogueLoader::ReadGoods(const nlohmann::json& root, const std::string& shownName,
                                        const AreaDataBase& areas, DataWarnings& warnings) {
  const JsonFields file(root, shownName, "");
  ItemDataBase items;
  std::map<std::string, std::string> entryOfAsset;
  std::map<std::pair<AreaName, std::int32_t>, std::string> entryOfDistrictRarity;
  for (const JsonFields& entry : file.Entries("goods", 1, "assetName")) {
    Item item;
    item.assetName = entry.String("assetName");
    if (!IsValidAssetName(item.assetName)) {
      entry.Fail("assetName", "expected only a–z, 0–9 and \"_\"", &entry.Raw("assetName"));
    }
    if (const auto seen = entryOfAsset.find(item.assetName); seen != entryOfAsset.end()) {
      entry.Fail("assetName", "already used by " + seen->second);
    }
    item.itemName = entry.String("itemName");
    if (item.itemName.front() == '\n' || item.itemName.back() == '\n') {
      entry.Fail("itemName", "a line break may only stand between two lines", &entry.Raw("itemName"));
    }
    item.itemSprite = entry.String("itemSprite");
    item.areaName = entry.Choice<AreaName>("areaName", ParseAreaName, "one of the sixteen district names");
    const Area* area = areas.FindArea(item.areaName);
    if (area == nullptr) {
      entry.Fail("areaName", "the district " + Quoted(AreaNameText(item.areaName)) + " is not in districts.json");
    }
    item.value = entry.Int("value", 1);
    item.rarity = entry.Int("rarity", 1, static_cast<std::int32_t>(area->itemProvability.size()));
    const auto slot = std::make_pair(item.areaName, item.rarity);
    if (const auto seen = entryOfDistrictRarity.find(slot); seen != entryOfDistrictRarity.end()) {
      entry.Fail("rarity", Quoted(AreaNameText(item.areaName)) + " already has a good of rarity " +
                               std::to_string(item.rarity) + " (" + seen->second +
                               "); the lottery would never draw this one");
    }
    item.salesGoal = entry.Int("salesGoal", 1);
    item.rewardType = entry.Choice<RewardType>("rewardType", ParseRewardType, "a reward type such as \"指\"");
    const bool sized = item.rewardType == RewardType::指 || item.rewardType == RewardType::ござに置ける数;
    item.rewardValue = entry.Int("rewardValue", sized ? 1 : 0);
    item.information = entry.String("information", true);
    entry.ReportUnknownFields(warnings);
    entryOfAsset.emplace(item.assetName, entry.Entry());
    entryOfDistrictRarity.emplace(slot, entry.Entry());
    items.Add(std::move(item));
  }
  for (const Area& area : areas.AreaList()) {
    if (entryOfDistrictRarity.count({area.AreaName(), 1}) == 0) {
      file.Fail("goods", "the district " + Quoted(AreaNameText(area.AreaName())) +
                             " has no good of rarity 1, which every collection there falls back to");
    }
  }
  file.ReportUnknownFields(warnings);
  return items;
}

CharacterDataBase CatalogueLoader::LoadCharacters(const std::filesystem::path& path, const std::string& shownName,
                                                  DataWarnings& warnings) {
  return ReadCharacters(JsonFields::ReadFile(path, shownName), shownName, warnings);
}

CharacterDataBase CatalogueLoader::ReadCharacters(const nlohmann::json& root, const std::string& shownName,
                                                  DataWarnings& warnings) {
  const JsonFields file(root, shownName, "");
  CharacterDataBase characters;
  for (const JsonFields& entry : file.Entries("characters", 1, "name")) {
    Character character;
    character.name = entry.Choice<CharacterName>("name", ParseCharacterName, "a character name");
    if (character.name == CharacterName::Null) entry.Fail("name", "Null has no pictures and is not listed");
    if (characters.FindCharacter(character.name) != nullptr) {
      entry.Fail("name", "the character " + Quoted(CharacterNameText(character.name)) + " is listed twice");
    }
    character.sprite = entry.StringList("sprite", 1);
    entry.ReportUnknownFields(warnings);
    characters.characterList.push_back(std::move(character));
  }
  file.ReportUnknownFields(warnings);
  return characters;
}

CollecterDataBase CatalogueLoader::LoadCollectors(const std::filesystem::path& path, const std::string& shownName,
                                                  DataWarnings& warnings) {
  return ReadCollectors(JsonFields::ReadFile(path, shownName), shownName, warnings);
}

CollecterDataBase CatalogueLoader::ReadCollectors(const nlohmann::json& root, const std::string& shownName,
                                                  DataWarnings& warnings) {
  const JsonFields file(root, shownName, "");
  CollecterDataBase collecters;
  for (const JsonFields& entry : file.Entries("collectors", 1)) {
    Collecter collecter;
    collecter.sprite = entry.StringList("sprite", 1);
    entry.ReportUnknownFields(warnings);
    collecters.collecterList.push_back(std::move(collecter));
  }
  file.ReportUnknownFields(warnings);
  return collecters;
}

std::array<ShopperDataBase, 2> CatalogueLoader::LoadShoppers(const std::filesystem::path& path,
                                                             const std::string& shownName, DataWarnings& warnings) {
  return ReadShoppers(JsonFields::ReadFile(path, shownName), shownName, warnings);
}

std::array<ShopperDataBase, 2> CatalogueLoader::ReadShoppers(const nlohmann::json& root,
                                                             const std::string& shownName, DataWarnings& warnings) {
  const JsonFields file(root, shownName, "");
  const JsonFields catalogues = file.Group("catalogues");
  std::array<ShopperDataBase, 2> shoppers = {ReadShopperCatalogue(catalogues, "early", warnings),
                                             ReadShopperCatalogue(catalogues, "late", warnings)};
  const std::size_t early = shoppers[0].ShopperLists().size();
  const std::size_t late = shoppers[1].ShopperLists().size();
  if (early != late) {
    catalogues.Fail("late", "holds " + std::to_string(late) + " entries and \"early\" " + std::to_string(early) +
                                "; both must be of one size, as the spawner's repeat block counts entries");
  }
  catalogues.ReportUnknownFields(warnings);
  file.ReportUnknownFields(warnings);
  return shoppers;
}
