/*
 * Steps ads, purchases and remote configuration in that order, and ties the console and analytics
 * files to one data folder.
 */
#include "platform/local_services.h"

void LocalServices::Step(double realDeltaSeconds) {
  ads.Step(realDeltaSeconds);
  purchases.Step(realDeltaSeconds);
  remoteConfig.Step(realDeltaSeconds);
}

void LocalServices::UseDataFolder(const std::filesystem::path& folder) {
  remoteConfig.LoadConsoleFile(folder / RemoteConsoleFileName);
  analytics.WriteLinesTo(folder / AnalyticsFileName);
}
