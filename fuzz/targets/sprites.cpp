#include "fuzz_support.h"
#include "platform/sprite_catalogue.h"

// data/sprites.json, every picture's art, as the game reads it. It reports bad data as a message, never by throwing;
// a catalogue it accepts must then answer for any name.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::optional<SpriteCatalogue> catalogue =
      SpriteCatalogue::Parse(fuzz::Text(data, size), "data/sprites.json", "data", error);
  if (!catalogue) {
    if (error.empty()) fuzz::Finding("refused without a message");
    return 0;
  }
  for (const std::string& name : catalogue->Names()) (void)catalogue->Resolve(name);
  for (const char* name : {"", "item_tshirt1", "no such picture", "mat"}) (void)catalogue->NaturalSize(name);
  return 0;
}
