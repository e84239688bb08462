#include <CLI/CLI.hpp>
#include <chrono>
#include <malloc.h>
#include <cstddef>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <iostream>

#include "sim/player_bot.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitiser's runtime (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The process's resident memory (VmRSS of /proc/self/status), in kB; 0 where it cannot be read.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

// What the allocator has handed out and not had back, in kB: growth here is the program's own, whatever the
// allocator keeps cached.
long HeapInUseKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitiser's allocator: the live bytes of the program, without its redzones and quarantine.
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>(info.uordblks / 1024);
#endif
}

}  // namespace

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
  cli.add_option("--assets", options.assetDir, "the designer data to play with (default: the source tree's data/)");
  cli.add_option("--now", options.clockStart, "the device clock's start, \"YYYY/MM/DD hh:mm:ss\"");
  cli.add_option("--ads", ads, "watch rewarded videos: on or off (default: on for active, off for casual)");
  std::string rssLog;
  cli.add_flag("--past-allclear", options.pastAllClear, "play on after the all-clear until --days are up");
  cli.add_option("--rss-log", rssLog,
                 "write the resident memory after every game hour to this file (\"hour kB\" lines; the soak)");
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
  std::ofstream rss;
  const PlayerBot* botForHook = nullptr;
  if (!rssLog.empty()) {
    rss.open(rssLog, std::ios::out | std::ios::trunc);
    if (!rss) {
      std::cerr << "error: cannot write --rss-log \"" << rssLog << "\"\n";
      return 2;
    }
    rss << "0 " << ResidentKilobytes() << std::endl;
    options.onGameHour = [&rss, &bot = botForHook](int hour) {
      rss << hour << " " << ResidentKilobytes() << " heapInUse " << HeapInUseKilobytes() << " "
          << (bot != nullptr ? bot->Holdings() : "") << std::endl;
    };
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
    botForHook = &bot;
    summary = bot.Play();
    botForHook = nullptr;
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
