#include <sstream>

#include "automation/script_runner.h"
#include "fuzz_support.h"

// A driver script (docs/automation.md) run by the headless driver's own runner on a fresh data folder: any line is
// either done or refused with a message, never a crash. The waits of one run are capped so a run stays short.
namespace {

constexpr double kWaitingPerRun = 3.0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameOptions options;
  options.dataFolder = fuzz::FreshScratchFolder() / "data";
  options.clockStart = DateTime::ParseDisplayText("2026/01/01 09:00:00");
  options.debug = true;
  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner(options, out, err);
  runner.LimitWaiting(kWaitingPerRun);
  std::istringstream script(fuzz::Text(data, size));
  const int code = runner.Run(script, "fuzz.txt");
  if (code != 0 && code != 2) fuzz::Finding("the game did not start: " + err.str());
  if (code == 2 && err.str().empty()) fuzz::Finding("a line was refused without a message");
  return 0;
}
