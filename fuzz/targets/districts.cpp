#include "catalogue/catalogue_loader.h"

#include "fuzz_support.h"
#include "platform/data_error.h"
#include "platform/json_fields.h"

// data/catalogue/districts.json as the game reads it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  (void)fuzz::ShippedCatalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string shown = "data/catalogue/districts.json";
  try {
    DataWarnings warnings;
    const nlohmann::json root = JsonFields::ParseText(fuzz::Text(data, size), shown);
    (void)CatalogueLoader::ReadDistricts(root, shown, warnings);
  } catch (const DataError&) {
    // Refused with the file, entry and field named: what bad data should get.
  }
  return 0;
}
