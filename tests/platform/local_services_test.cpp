#include "platform/local_services.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalServices, OneStepDeliversEveryServicesAnswersAndTheyShareTheDevice) {
  DeviceClock clock = DeviceClock::Manual(*DateTime::ParseDisplayText("2026/03/01 12:00:00"));
  LocalServices services(clock);
  int adEvents = 0;
  int purchases = 0;
  int fetches = 0;
  services.ads.SetEventListener(AdFormat::Interstitial, [&](const AdEvent&) { ++adEvents; });
  services.purchases.SetListener({[&](const std::string&) { ++purchases; }, nullptr});
  services.purchases.Initialize({"gem00"});
  services.ads.Load(AdFormat::Interstitial, "inter-unit");
  services.remoteConfig.Fetch(0, [&](RemoteFetchEnd) { ++fetches; });
  services.Step(0.016);
  EXPECT_EQ(adEvents, 1);
  EXPECT_EQ(fetches, 1);
  EXPECT_TRUE(services.ads.IsReady(AdFormat::Interstitial));
  EXPECT_TRUE(services.purchases.IsReady());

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
