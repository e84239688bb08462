#include <memory>
#include <sstream>

#include "automation/script_runner.h"
#include "fuzz_support.h"
#include "platform/app_settings.h"
#include "platform/settings_store.h"
#include "state/save_file_store.h"

// The game started on a data folder holding the given settings file and save file, as a returning player starts
// it: the title, the start control, a second of the game scene, then quit (everything written). The input is the
// settings file's text, then a NUL byte and the save file's text (no NUL: no save file). Whatever the files held,
// every file the game writes must read back whole: opening it again keeps nothing aside as broken.
namespace {

const char* const kPlay = "wait 0.5\nclick Title/Canvas/StartButton\nwait 1\n";

// Named by the app's identity, as the game names it.
std::string SaveFileName() {
  static const AppSettings identity = AppSettings::LoadFile(fuzz::ShippedData() / "app_settings.json");
  return identity.companyName + "." + identity.productName + ".savedata.json";
}

// The copies a store keeps aside of a file it could not read whole ("<name>.broken-<n>").
int KeptAside(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    count += entry.path().filename().string().find(".broken-") != std::string::npos ? 1 : 0;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  (void)SaveFileName();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  const std::size_t split = text.find('\0');
  const std::filesystem::path folder = fuzz::FreshScratchFolder() / "data";
  std::filesystem::create_directories(folder);
  fuzz::WriteFile(folder / GameApp::SettingsFileName, text.substr(0, split));
  if (split != std::string::npos) fuzz::WriteFile(folder / SaveFileName(), text.substr(split + 1));
  GameOptions options;
  options.dataFolder = folder;
  options.clockStart = DateTime::ParseDisplayText("2026/01/01 09:00:00");
  std::ostringstream out;
  std::ostringstream err;
  {
    ScriptRunner runner(options, out, err);
    std::istringstream play(kPlay);
    if (runner.Run(play, "play") != 0) fuzz::Finding("the game did not play: " + err.str());
  }
  // A file the game left as it was given (the save file of a game that never needed it) is not the game's writing.
  const int before = KeptAside(folder);
  if (fuzz::ReadFile(folder / GameApp::SettingsFileName) != text.substr(0, split)) {
    std::make_unique<SettingsStore>(folder / GameApp::SettingsFileName).reset();
  }
  if (split == std::string::npos || fuzz::ReadFile(folder / SaveFileName()) != text.substr(split + 1)) {
    std::make_unique<SaveFileStore>(folder / SaveFileName()).reset();
  }
  if (KeptAside(folder) != before) fuzz::Finding("the game wrote a file it cannot read back whole");
  return 0;
}
