#include <CLI/CLI.hpp>
#include <iostream>

#include "automation/headless_driver.h"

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
  HeadlessDriver driver(options, std::cout, std::cerr, scene);
  if (script == "-") return driver.Run(std::cin, "<stdin>");
  return driver.RunFile(script);
}
