/*
 * Loads the whole catalogue from the JSON files in the data directory's "catalogue" folder, one
 * loader call per file. Every call receives the same `warnings` list, so the caller finds the
 * messages of all the files together in the returned catalogue.
 */
#include "catalogue/catalogue.h"

#include "catalogue/catalogue_loader.h"
#include "platform/json_fields.h"

Catalogue Catalogue::Load(const std::filesystem::path& dataDir) {
  const std::filesystem::path folder = dataDir / "catalogue";
  // Builds the path handed to the loaders beside the real one, formed from the data directory and
  // a name such as "catalogue/goods.json".
  const auto shown = [&](const char* name) { return JsonFields::ShownPath(dataDir, std::string("catalogue/") + name); };
  Catalogue catalogue;
  catalogue.areas = CatalogueLoader::LoadDistricts(folder / "districts.json", shown("districts.json"),
                                                    catalogue.warnings);
  // Goods take the districts as input, so the districts have to be loaded first.
  catalogue.items = CatalogueLoader::LoadGoods(folder / "goods.json", shown("goods.json"), catalogue.areas,
                                                catalogue.warnings);
  catalogue.characters = CatalogueLoader::LoadCharacters(folder / "characters.json", shown("characters.json"),
                                                          catalogue.warnings);
  catalogue.collecters = CatalogueLoader::LoadCollectors(folder / "collectors.json", shown("collectors.json"),
                                                          catalogue.warnings);
  catalogue.shoppers = CatalogueLoader::LoadShoppers(folder / "shoppers.json", shown("shoppers.json"),
                                                     catalogue.warnings);
  return catalogue;
}
