#include "fuzz_support.h"
#include "platform/data_error.h"
#include "story/story_scripts.h"

// One screenplay file of data/story/ (docs/story-format.md), read as the game reads each of the eight, against the
// shipped catalogues. Every episode it accepts must name the file and a line inside it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  (void)fuzz::ShippedCatalogue();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  const Catalogue& catalogue = fuzz::ShippedCatalogue();
  StoryScripts scripts;
  try {
    scripts.AddFile(text, "data/story/mayumi.story", catalogue.items, catalogue.characters);
  } catch (const DataError&) {
    // Refused with the file and line named.
    return 0;
  }
  for (const StoryScript& script : scripts.episodes) {
    if (script.line < 1) fuzz::Finding("an episode without its line");
  }
  return 0;
}
