/*
 * Checks the bundle of local services as a whole: one Step call delivers the answers of
 * advertisements, purchases and remote config, and one device switch affects all three. The second
 * test ties the bundle to a data folder, where a console file supplies remote values and sent
 * events are appended to a file. Console values still need a fetch, a Step and Activate before the
 * game reads them. File writes go through a shared queue that must be drained before the result is
 * read.
 */
#include "platform/local_services.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_write_queue.h"
#include "platform/log.h"
#include "support/scratch_folder.h"

namespace {

TEST(LocalServices, OneStepDeliversEveryServicesAnswersAndTheyShareTheDevice) {
  DeviceClock clock = DeviceClock::Manual(*DateTime::ParseDisplayText("2026/03/01 12:00:00"));
  LocalServices services(clock);
  int adEvents = 0;
  int purchases = 0;
  int fetches = 0;
  services.ads.SetEventListener(AdFormat::Interstitial, [&](const AdEvent&) { ++adEvents; });
  // Only completed purchases are counted. The failure callback is null, so the offline purchase
  // below shows only as a count that stays 0.
  services.purchases.SetListener({[&](const std::string&) { ++purchases; }, nullptr});
  services.purchases.Initialize({"gem00"});
  services.ads.Load(AdFormat::Interstitial, "inter-unit");
  services.remoteConfig.Fetch(0, [&](RemoteFetchEnd) { ++fetches; });
  // A single call answers the load, the fetch and the opening of the store, all requested above.
  services.Step(0.016);
  EXPECT_EQ(adEvents, 1);
  EXPECT_EQ(fetches, 1);
  EXPECT_TRUE(services.ads.IsReady(AdFormat::Interstitial));
  EXPECT_TRUE(services.purchases.IsReady());

  // The services hold no network state of their own that would need switching: this one call makes
  // the load, the fetch and the purchase fail at the next Step.
  services.device.SetNetworkReachable(false);
  services.ads.Load(AdFormat::Interstitial, "inter-unit");
  services.remoteConfig.Fetch(0, nullptr);
  services.purchases.Purchase("gem00");
  services.Step(0.016);
  EXPECT_EQ(purchases, 0);
  EXPECT_EQ(services.remoteConfig.Info().failure, RemoteFetchFailure::Error);
  EXPECT_EQ(services.ads.Record().back(), "interstitial load failed (no network connection)");
}

}  // namespace

namespace {

// The data folder's stand-in files: the console the player edits reaches the game through a fetch, the events
// the game sent are appended as JSON lines after those of earlier runs, and a bad console file or entry is named.
TEST(LocalServicesDataFolder, TheConsoleFileIsFetchedAndEventsAreAppendedAsJsonLines) {
  ScratchFolder folder;
  RecordingLogSink log;
  ScopedLogSink scope(log);
  DeviceClock clock = DeviceClock::Manual(*DateTime::ParseDisplayText("2026/03/01 12:00:00"));
  // One number, one text and one value of a wrong kind. The number reads back as the text "45",
  // while true is skipped with a log line naming its field and the other two entries still count.
  ScratchFolder::WriteText(folder / LocalServices::RemoteConsoleFileName,
                           R"({"ad_interval": 45, "app_ver": "1.0", "user_string": true})");
  // Ends without a line break on purpose of the check below: the first appended event must still
  // begin on a line of its own.
  ScratchFolder::WriteText(folder / LocalServices::AnalyticsFileName,
                           R"({"event":"REWARD_IMP","parameter":"rewardImp","value":1})");
  {
    // The inner block destroys the services before the queue is drained, so whatever they write up
    // to their end is in the file when it is read.
    LocalServices services(clock);
    services.UseDataFolder(folder.Path());
    EXPECT_TRUE(log.Contains(R"(field "user_string": expected text or a number, got true; skipped)"));
    EXPECT_EQ(services.remoteConfig.Value("ad_interval"), "") << "console values reach the game only by a fetch";
    services.remoteConfig.Fetch(0, nullptr);
    services.Step(0.016);
    services.remoteConfig.Activate();
    EXPECT_EQ(services.remoteConfig.Value("ad_interval"), "45");
    EXPECT_EQ(services.remoteConfig.Value("app_ver"), "1.0");
    services.analytics.LogEvent("INTER_IMP", "interImp", 1);
    services.analytics.LogEvent("INTER_CLICK", "interClick", 1);
  }
  // Waits for the queued writes; reading the file earlier could miss the appended events.
  FileWriteQueue::Shared().Drain();
  EXPECT_EQ(ScratchFolder::ReadText(folder / LocalServices::AnalyticsFileName),
            "{\"event\":\"REWARD_IMP\",\"parameter\":\"rewardImp\",\"value\":1}\n"
            "{\"event\":\"INTER_IMP\",\"parameter\":\"interImp\",\"value\":1}\n"
            "{\"event\":\"INTER_CLICK\",\"parameter\":\"interClick\",\"value\":1}\n");

  // The first text is cut off and does not parse; the second is valid JSON but an array. The first
  // character picks which of the two messages is expected.
  for (const char* broken : {"{\"ad_interval\": ", "[45]"}) {
    ScratchFolder::WriteText(folder / LocalServices::RemoteConsoleFileName, broken);
    // Drops the lines of the round before, so an older message cannot satisfy the check.
    log.Clear();
    LocalServices services(clock);
    services.UseDataFolder(folder.Path());
    EXPECT_TRUE(log.Contains(std::string("remote_config.json: ") + (broken[0] == '[' ? "expected an object" : "not JSON")))
        << broken;
    services.remoteConfig.Fetch(0, nullptr);
    services.Step(0.016);
    services.remoteConfig.Activate();
    EXPECT_EQ(services.remoteConfig.Value("ad_interval"), "") << broken;
  }
}

}  // namespace
