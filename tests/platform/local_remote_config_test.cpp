#include "platform/local_remote_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/local_device.h"

namespace {

class LocalRemoteConfigTest : public ::testing::Test {
 protected:
  LocalRemoteConfigTest() {
    remote.SetDefaults({{"ad_interval", "20"}, {"app_ver", "device_default"}, {"user_string", ""}});
  }

  // Fetches with cache age zero and returns how the fetch ended, after the Step that ends it.
  std::optional<RemoteFetchEnd> FetchNow(double cacheAgeSeconds = 0.0) {
    // Stays empty if the callback is not called, so a comparison with an expected end fails
    // instead of reading a made-up result.
    std::optional<RemoteFetchEnd> ended;
    remote.Fetch(cacheAgeSeconds, [&](RemoteFetchEnd end) { ended = end; });
    EXPECT_FALSE(ended) << "a fetch must not end inside the call that starts it";
    EXPECT_EQ(remote.Info().lastStatus, RemoteFetchStatus::Pending);
    remote.Step(0.016);
    return ended;
  }

  LocalDevice device;
  // Stands still unless a test advances it, which lets lastFetchTime be compared with Now() for
  // equality. It is declared before remote, which is constructed from it.
  DeviceClock clock = DeviceClock::Manual(*DateTime::ParseDisplayText("2026/03/01 12:00:00"));
  LocalRemoteConfig remote{device, clock};
};

TEST_F(LocalRemoteConfigTest, AServerChangeArrivesOnlyThroughASuccessfulFetchAndActivation) {
  EXPECT_EQ(remote.Value("ad_interval"), "20");
  remote.SetValue("ad_interval", "45");
  remote.SetValue("app_ver", "1.2");
  // Has no default, so it can enter Keys only through activation. The key list below merges
  // defaults and fetched values in alphabetical order.
  remote.SetValue("extra", "x");
  EXPECT_EQ(remote.Value("ad_interval"), "20") << "a console change is not seen before a fetch";

  EXPECT_EQ(FetchNow(), RemoteFetchEnd::Completed);
  EXPECT_EQ(remote.Info().lastStatus, RemoteFetchStatus::Success);
  EXPECT_EQ(remote.Info().lastFetchTime, clock.Now());
  EXPECT_EQ(remote.Value("ad_interval"), "20") << "fetched values wait for activation";

  EXPECT_TRUE(remote.Activate());
  EXPECT_EQ(remote.Value("ad_interval"), "45");
  EXPECT_EQ(remote.Value("app_ver"), "1.2");
  EXPECT_EQ(remote.Value("user_string"), "") << "keys the server lacks keep their defaults";
  EXPECT_EQ(remote.Keys(), (std::vector<std::string>{"ad_interval", "app_ver", "extra", "user_string"}));
  EXPECT_FALSE(remote.Activate()) << "nothing new to activate";
}

TEST_F(LocalRemoteConfigTest, FailedAndThrottledFetchesKeepTheValuesInForce) {
  // Puts 30 in force and leaves 60 waiting on the server, so a failed fetch that let anything
  // through would show as 60 instead of 30.
  remote.SetValue("ad_interval", "30");
  ASSERT_EQ(FetchNow(), RemoteFetchEnd::Completed);
  remote.Activate();
  remote.SetValue("ad_interval", "60");

  struct Case {
    const char* name;
    std::optional<RemoteFetchOutcome> outcome;
    bool online;
    RemoteFetchFailure failure;
  };
  // The offline row sets no outcome; its failure comes from the device. The throttled row stands
  // last because a throttle can go on refusing fetches, and the clock does not move in this loop.
  const Case cases[] = {
      {"set to fail", RemoteFetchOutcome::Fail, true, RemoteFetchFailure::Error},
      {"offline", std::nullopt, false, RemoteFetchFailure::Error},
      {"throttled", RemoteFetchOutcome::Throttle, true, RemoteFetchFailure::Throttled},
  };
  for (const Case& c : cases) {
    device.SetNetworkReachable(c.online);
    if (c.outcome) remote.SetNextFetchOutcome(*c.outcome);
    EXPECT_EQ(FetchNow(), RemoteFetchEnd::Faulted) << c.name;
    EXPECT_EQ(remote.Info().lastStatus, RemoteFetchStatus::Failure) << c.name;
    EXPECT_EQ(remote.Info().failure, c.failure) << c.name;
    EXPECT_FALSE(remote.Activate()) << c.name;
    EXPECT_EQ(remote.Value("ad_interval"), "30") << c.name;
  }
}

TEST_F(LocalRemoteConfigTest, AThrottleRefusesFetchesUntilItsEndOnTheDeviceClock) {
  remote.SetThrottleSeconds(120);
  remote.SetNextFetchOutcome(RemoteFetchOutcome::Throttle);
  EXPECT_EQ(FetchNow(), RemoteFetchEnd::Faulted);
  const DateTime until = remote.Info().throttledUntil;
  EXPECT_EQ(until, clock.Now().AddSeconds(120));

  // At 119 of 120 seconds the fetch is refused although no outcome is set for it: the earlier
  // throttle alone does it.
  clock.Advance(119);
  EXPECT_EQ(FetchNow(), RemoteFetchEnd::Faulted);
  EXPECT_EQ(remote.Info().failure, RemoteFetchFailure::Throttled);
  EXPECT_EQ(remote.Info().throttledUntil, until) << "a refused fetch does not extend the throttle";

  // Now exactly at throttledUntil, and the fetch goes through, so the end itself no longer belongs
  // to the throttle.
  clock.Advance(1);
  EXPECT_EQ(FetchNow(), RemoteFetchEnd::Completed);
}

// The clock set back ten years while throttled: the throttle still ends its length from now, not ten years on; and
// a cache whose fetch now lies in the future is not young, it is no age at all.
TEST_F(LocalRemoteConfigTest, AClockSetBackNeitherLengthensAThrottleNorKeepsACacheYoung) {
  constexpr double kTenYears = 10 * 365.25 * 86400;
  remote.SetThrottleSeconds(120);
  remote.SetNextFetchOutcome(RemoteFetchOutcome::Throttle);
  ASSERT_EQ(FetchNow(), RemoteFetchEnd::Faulted);
  clock.Advance(-kTenYears);
  EXPECT_EQ(FetchNow(), RemoteFetchEnd::Faulted);
  EXPECT_EQ(remote.Info().throttledUntil, clock.Now().AddSeconds(120));
  clock.Advance(120);
  ASSERT_EQ(FetchNow(), RemoteFetchEnd::Completed);
  remote.Activate();

  remote.SetValue("ad_interval", "90");
  clock.Advance(-kTenYears);
  EXPECT_EQ(FetchNow(3600), RemoteFetchEnd::Completed);
  EXPECT_TRUE(remote.Activate()) << "answered from a cache fetched ten years ahead of the clock";
  EXPECT_EQ(remote.Value("ad_interval"), "90");
}

TEST_F(LocalRemoteConfigTest, ACacheAgeAboveZeroAnswersFromTheLastFetch) {
  ASSERT_EQ(FetchNow(), RemoteFetchEnd::Completed);
  remote.Activate();
  remote.SetValue("ad_interval", "90");
  clock.Advance(10);
  // The last fetch is 10 seconds old, well within 3600, so this one completes without asking the
  // server. The 90 stays unseen, Activate has nothing new, and the default 20 holds until a fetch
  // with age 0.
  EXPECT_EQ(FetchNow(3600), RemoteFetchEnd::Completed);
  EXPECT_FALSE(remote.Activate());
  EXPECT_EQ(remote.Value("ad_interval"), "20");
  EXPECT_EQ(FetchNow(0), RemoteFetchEnd::Completed);
  EXPECT_TRUE(remote.Activate());
  EXPECT_EQ(remote.Value("ad_interval"), "90");
}

}  // namespace
