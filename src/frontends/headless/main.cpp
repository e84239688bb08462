#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "automation/script_runner.h"

namespace {

// Exit codes: 0 all well; 1 the game could not start (its data folder in use by another game, bad designer data, an
// unknown --scene); 2 a bad command line or script; 3 the script ran but a store could not be written when the game
// quit (at `restart` or at the end).
constexpr int kStoreNotWritten = 3;

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"yamikin without a window: runs a script of commands (see docs/automation.md)"};
  GameOptions options;
  std::string now;
  std::string script = "-";
  std::string scene = "Title";
  cli.add_option("--data-dir", options.dataFolder, "the installation's data folder (saves live here)");
  cli.add_option("--assets", options.assetDir, "the game's designer data folder");
  cli.add_option("--seed", options.seed, "seed of the random source");
  cli.add_option("--now", now, "the device clock's start, \"YYYY/MM/DD hh:mm:ss\"");
  cli.add_option("--scene", scene, "the scene the app starts in instead of the title (e.g. Gallery)");
  cli.add_flag("--debug", options.debug,
               "a developer's start: the game scene has its debug row (speed, reset, back to the title)");
  cli.add_option("script", script, "the script file, or - for standard input");
  CLI11_PARSE(cli, argc, argv);

  if (!now.empty()) {
    const auto start = DateTime::ParseDisplayText(now);
    if (!start) {
      std::cerr << "error: --now must look like \"2026/01/01 09:00:00\", got \"" << now << "\"\n";
      return 2;
    }
    options.clockStart = *start;
  }
  bool storeNotWritten = false;
  options.reportWriteFailure = [&storeNotWritten](const std::string& problem) {
    std::cerr << "error: " << problem << "\n";
    storeNotWritten = true;
  };
  int status = 0;
  {
    // The game quits when the runner goes, so its last writes are known before the exit code is.
    ScriptRunner runner(options, std::cout, std::cerr, scene);
    status = script == "-" ? runner.Run(std::cin, "<stdin>") : runner.RunFile(script);
  }
  if (status == 0 && storeNotWritten) return kStoreNotWritten;
  return status;
}
