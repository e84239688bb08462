#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "sim/player_bot.h"

// Plays the game headless with a seeded player and writes its progress as a timeline (see docs/sim.md).
int main(int argc, char** argv) {
  CLI::App cli{"yamikin played by a bot: a seeded player plays the real game headless (see docs/sim.md)"};
  PlayerBot::Options options;
  std::string strategy = "active";
  std::string ads;
  cli.add_option("--strategy", strategy, "active (plays without a break) or casual (a few short sessions a day)");
  cli.add_option("--seed", options.seed, "seed of the player's choices and of the game's random source");
  cli.add_option("--days", options.days, "game days to play at most (ends earlier at the all-clear)");
  cli.add_option("--timeline", options.timeline, "the timeline file to write (JSON Lines)");
  cli.add_option("--data-dir", options.dataFolder, "the data folder to play in (default: a fresh one under /tmp)");
  cli.add_option("--now", options.clockStart, "the device clock's start, \"YYYY/MM/DD hh:mm:ss\"");
  cli.add_option("--ads", ads, "watch rewarded videos: on or off (default: on for active, off for casual)");
  CLI11_PARSE(cli, argc, argv);

  const auto parsed = PlayerBot::ParseStrategy(strategy);
  if (!parsed) {
    std::cerr << "error: --strategy is active or casual, got \"" << strategy << "\"\n";
    return 2;
  }
  options.strategy = *parsed;
  if (ads == "on") options.watchAds = true;
  else if (ads == "off") options.watchAds = false;
  else if (!ads.empty()) {
    std::cerr << "error: --ads is on or off, got \"" << ads << "\"\n";
    return 2;
  }
  if (!DateTime::ParseDisplayText(options.clockStart)) {
    std::cerr << "error: --now must look like \"2026/01/01 09:00:00\", got \"" << options.clockStart << "\"\n";
    return 2;
  }
  bool fresh = false;
  if (options.dataFolder.empty()) {
    options.dataFolder = std::filesystem::temp_directory_path() /
                         ("yamikin-sim-" + strategy + "-" + std::to_string(options.seed) + "-" +
                          std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fresh = true;
  }
  const auto began = std::chrono::steady_clock::now();
  PlayerBot::Summary summary;
  {
    PlayerBot bot(options);
    summary = bot.Play();
  }
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << PlayerBot::Describe(summary, options) << " It took " << real << " s of real time.\n";
  if (summary.stuck && !summary.lastScreen.empty()) std::cerr << summary.lastScreen;
  if (fresh) {
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
  }
  return summary.stuck ? 1 : 0;
}
