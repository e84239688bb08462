/*
 * Checks how AnalyticsManager marks an installation with its first version, applies remotely
 * fetched settings and decides whether to report events. Each launch builds an engine with local
 * services and one scene holding the analytics and advertisement managers; the first frame then
 * starts them and completes the fetch. Remote values therefore have to be set after Launch and
 * before that frame. The settings store outlives the engines, which is how a test plays several
 * launches of one installation.
 */
#include "services/analytics_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "services/ad_manager.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"

namespace {

// The analytics manager before the ads, as the game scene orders them, over the local services; the build's
// version label is "1.0" and the interstitial pause 20 seconds.
class AnalyticsManagerTest : public ::testing::Test {
 protected:
  // The save store has to be in place before the launch, since the first-launch mark is kept
  // there.
  void SetUp() override {
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
    Launch();
  }
  // SaveStore was given a plain pointer, so it is detached before the fixture destroys the store.
  void TearDown() override { SaveStore::Use(nullptr); }

  // A new run of the app on the same store: a fresh engine (the manager lives as long as its engine).
  void Launch(const std::string& appVer = "1.0") {
    // The old engine goes first, taking its manager with it, so two managers never exist side by
    // side. This also leaves the old services pointer dangling until it is set again below.
    engine.reset();
    // Without this, a line logged by an earlier launch could satisfy a later check.
    log.Clear();
    engine = std::make_unique<Engine>();
    auto owned = std::make_unique<LocalServices>(engine->deviceClock());
    // Ownership moves to the engine, so this plain pointer is good until the next Launch.
    services = owned.get();
    engine->SetServices(std::move(owned));
    engine->scenes().Register("Main", [appVer](Scene& scene) {
      auto& analytics = scene.CreateRoot("Analytics").AddComponent<AnalyticsManager>();
      analytics.SetExecutionOrder(-20);
      analytics.APP_VER = appVer;
      auto& ads = scene.CreateRoot("Ads").AddComponent<AdManager>();
      ads.SetExecutionOrder(-10);
      // The starting pause that tests expect to find again when a remote value is missing or
      // refused.
      ads.insteInterval = 20.0F;
    });
    engine->scenes().LoadSceneNow("Main");
  }
  // The start, with the fetch it asks for (the local service answers within the frame).
  void StartAndFetch() { engine->Step(1.0 / 60); }
  AnalyticsManager& Analytics() { return *AnalyticsManager::Instance(); }
  float Pause() { return AdManager::Instance()->insteInterval; }
  void LogAllThree() {
    Analytics().logInterImp();
    Analytics().logInterClick();
    Analytics().logRewardImp();
  }

  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  RecordingLogSink log;
  ScopedLogSink logScope{log};
  std::unique_ptr<Engine> engine;
  LocalServices* services = nullptr;
};

TEST_F(AnalyticsManagerTest, TheFirstLaunchVersionIsSavedOnceAndNeverOverwritten) {
  // Loading the scene does not write the mark; the first frame does.
  EXPECT_FALSE(SaveStore::HasKey("NEW_USER"));
  StartAndFetch();
  EXPECT_EQ(SaveStore::GetString("NEW_USER"), "1.0");
  Launch("2.0");
  StartAndFetch();
  EXPECT_EQ(SaveStore::GetString("NEW_USER"), "1.0");
  // An empty mark counts as none.
  SaveStore::SetString("NEW_USER", "");
  // The empty mark is replaced by this launch's version, whereas the mark 1.0 withstood version
  // 2.0 above.
  Launch("3.0");
  StartAndFetch();
  EXPECT_EQ(SaveStore::GetString("NEW_USER"), "3.0");
}

TEST_F(AnalyticsManagerTest, ARemotePauseReachesTheAdsRightAfterASuccessfulFetch) {
  services->remoteConfig.SetValue("ad_interval", "45");
  services->remoteConfig.SetValue("app_ver", "1.0");
  services->remoteConfig.SetValue("user_string", "こんにちは");
  // The fetch is asked for in the first frame, so values set just before it are still picked up.
  EXPECT_FALSE(Analytics().RemoteConfigIsReady());
  engine->Step(1.0 / 60);
  EXPECT_TRUE(log.Contains("Fetching data..."));
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
  EXPECT_TRUE(log.Contains("[RemoteConfig] Current Keys:ad_interval,app_ver,user_string"));
  EXPECT_TRUE(log.Contains("[RemoteConfig] ad_interval:45"));
  EXPECT_FLOAT_EQ(Pause(), 45.0F);
  EXPECT_TRUE(Analytics().RemoteConfigIsReady());
  EXPECT_EQ(Analytics().APP_VER, "1.0");
  EXPECT_EQ(Analytics().USER_STRING, "こんにちは");
  EXPECT_TRUE(log.Contains("[RemoteConfig] user_string:こんにちは"));
}

TEST_F(AnalyticsManagerTest, AFetchThatDoesNotSucceedKeepsTheDefaults) {
  struct Case {
    const char* name;
    std::function<void(LocalServices&)> arrange;
    const char* line;
  };
  // A lost network and a server error end in the same log line; throttling has its own, which ends
  // in a time, so just its beginning is compared.
  const Case cases[] = {
      {"no network", [](LocalServices& s) { s.device.SetNetworkReachable(false); }, "Fetch failed for unknown reason"},
      {"server error", [](LocalServices& s) { s.remoteConfig.SetNextFetchOutcome(RemoteFetchOutcome::Fail); },
       "Fetch failed for unknown reason"},
      {"throttled", [](LocalServices& s) { s.remoteConfig.SetNextFetchOutcome(RemoteFetchOutcome::Throttle); },
       "Fetch throttled until "},
  };
  for (const Case& c : cases) {
    Launch();
    services->remoteConfig.SetValue("ad_interval", "45");
    services->remoteConfig.SetValue("app_ver", "1.0");
    // Each case has fresh services from Launch, so an arranged failure does not carry over to the
    // next one.
    c.arrange(*services);
    StartAndFetch();
    EXPECT_TRUE(log.Contains("Fetch encountered an error.")) << c.name;
    EXPECT_TRUE(log.Contains(c.line)) << c.name;
    EXPECT_FLOAT_EQ(Pause(), 20.0F) << c.name;
    EXPECT_FALSE(Analytics().RemoteConfigIsReady()) << c.name;
    EXPECT_EQ(Analytics().APP_VER, "1.0") << c.name;
    EXPECT_FALSE(Analytics().IsLogging) << c.name;
  }
}

TEST_F(AnalyticsManagerTest, APauseThatIsNotAPlainNumberOfSecondsChangesNothing) {
  // A sign, an exponent, a unit, a hexadecimal prefix and a point without digits on both sides are
  // all refused, as is empty text.
  for (const char* text : {"abc", "-5", "", "1e3", "nan", "inf", "0x10", "30s", "1.", ".5"}) {
    Launch();
    services->remoteConfig.SetValue("ad_interval", text);
    StartAndFetch();
    EXPECT_FLOAT_EQ(Pause(), 20.0F) << '"' << text << '"';
    // The fetch itself succeeds here; it is the value that is turned down, and the log says so.
    EXPECT_TRUE(log.Contains("秒数として読めない")) << text;
  }
  // The first pair is spelled out because it fixes the element type for the others. Zero is a
  // valid pause, not a sign of a missing value.
  for (const auto& [text, seconds] : {std::pair{"0", 0.0F}, {"7.5", 7.5F}, {"120", 120.0F}}) {
    Launch();
    services->remoteConfig.SetValue("ad_interval", text);
    StartAndFetch();
    EXPECT_FLOAT_EQ(Pause(), seconds) << text;
  }
}

TEST_F(AnalyticsManagerTest, OnlyTheInstallationsOfTheRemoteVersionReportEvents) {
  // Before the fetch has been applied, nothing is sent.
  services->remoteConfig.SetValue("app_ver", "1.0");
  LogAllThree();
  EXPECT_TRUE(services->analytics.Events().empty());
  engine->Step(1.0 / 60);
  // The first frame saved the mark 1.0 and the fetch brought app_ver 1.0; the two match, so
  // reporting is switched on.
  EXPECT_TRUE(Analytics().IsLogging);
  EXPECT_TRUE(log.Contains("FLAG:1.0 APP_VER:1.0"));
  EXPECT_TRUE(log.Contains("ログ有効:1.0"));
  LogAllThree();
  const std::vector<AnalyticsEvent> expected = {
      {"INTER_IMP", "interImp", 1}, {"INTER_CLICK", "interClick", 1}, {"REWARD_IMP", "rewardImp", 1}};
  EXPECT_EQ(services->analytics.Events(), expected);

  // A later launch whose remote version selects another first-launch version reports nothing.
  Launch("1.1");
  services->remoteConfig.SetValue("app_ver", "1.1");
  // The mark still says 1.0 from the first launch. The build and the remote value both say 1.1,
  // yet reporting stays off, because it is the mark that is compared.
  StartAndFetch();
  EXPECT_FALSE(Analytics().IsLogging);
  EXPECT_TRUE(log.Contains("FLAG:1.0 APP_VER:1.1"));
  LogAllThree();
  EXPECT_TRUE(services->analytics.Events().empty());
}

TEST_F(AnalyticsManagerTest, ActivateLoggingWithoutAFirstLaunchMarkLeavesReportingOff) {
  // No frame has run, so no mark is saved yet. Clearing the flag first means a true value
  // afterwards could come from nothing but ActivateLogging.
  Analytics().IsLogging = false;
  Analytics().ActivateLogging();
  EXPECT_FALSE(Analytics().IsLogging);
  EXPECT_FALSE(log.Contains("FLAG:"));
}

}  // namespace
