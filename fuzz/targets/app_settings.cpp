#include "fuzz_support.h"
#include "platform/app_settings.h"

// data/app_settings.json, the app's identity and outside-service settings, as the game reads it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const AppSettings settings = AppSettings::Parse(fuzz::Text(data, size), "data/app_settings.json", nullptr);
    (void)settings.MaskedSdkKey();
    (void)settings.StorePageAddress();
  } catch (const AppSettingsError&) {
    // Refused with the file and the field named.
  }
  return 0;
}
