#include "services/ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/local_ad_mediation.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "services/reward_ad_manager.h"

namespace {

// The advertisement manager and its rewarded format on their own object, as both scenes build them, over the
// engine's local mediation service.
class AdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"First", "Second"}) {
      engine.scenes().Register(name, [](Scene& scene) {
        GameObject& root = scene.CreateRoot("Ads");
        auto& ads = root.AddComponent<AdManager>();
        auto& rewarded = root.AddComponent<RewardAdManager>();
        ads.rewardManager = &rewarded;
        scene.CreateRoot("Other");
      });
    }
    engine.scenes().LoadSceneNow("First");
  }

  // The first frame: the manager starts and asks for the first video.
  AdManager& Start() {
    Run(kFrame);
    return Ads();
  }

  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.Step(kFrame);
  }
  AdManager& Ads() { return *AdManager::Instance(); }
  LocalAdMediation& Service() { return dynamic_cast<LocalAdMediation&>(engine.ads()); }
  int Loads() const {
    const auto& record = const_cast<AdManagerTest*>(this)->Service().Record();
    return static_cast<int>(std::count(record.begin(), record.end(), std::string("load rewarded")));
  }

  static constexpr double kFrame = 1.0 / 60;
  RecordingLogSink log;
  ScopedLogSink logScope{log};
  Engine engine;
};

}  // namespace

// The first moment after launch is never enough; after that the timer decides: reset (as a fever start does), it
// holds every moment back until 20 seconds of game time have passed, and the count waits meanwhile.
TEST_F(AdManagerTest, InterstitialsWaitForTheCountAndTheMinimumPause) {
  AdManager& ads = Start();
  EXPECT_FLOAT_EQ(ads.crntInsteInterval, AdManager::InitialInsteInterval);
  ads.AddInsteCount(false);
  EXPECT_EQ(ads.InterstitialRequests(), 0);
  ads.AddInsteCount(false);
  EXPECT_EQ(ads.InterstitialRequests(), 1);
  EXPECT_EQ(ads.crntCount, 0);
  EXPECT_TRUE(log.Contains("[AdManager] ShowInterstitial called."));

  ads.crntInsteInterval = 0.0F;
  Run(5.0);
  ads.AddInsteCount(false);
  Run(5.0);
  ads.AddInsteCount(false);
  EXPECT_EQ(ads.InterstitialRequests(), 1);
  EXPECT_EQ(ads.crntCount, 2);
  Run(10.5);
  EXPECT_LT(ads.crntInsteInterval, ads.insteInterval + 0.02F) << "the timer stops once it has reached the pause";
  ads.AddInsteCount(false);
  EXPECT_EQ(ads.InterstitialRequests(), 2);
}

// An announced interstitial is requested 1.5 seconds after the moment that brought it.
TEST_F(AdManagerTest, AnAnnouncedInterstitialComesOneAndAHalfSecondsLater) {
  AdManager& ads = Start();
  ads.crntCount = 0;
  ads.AddInsteCount(true);
  Run(1.4);
  EXPECT_EQ(ads.InterstitialRequests(), 0);
  Run(0.2);
  EXPECT_EQ(ads.InterstitialRequests(), 1);
}

// The callback runs once, when the video pays out, and restarts the interstitial pause; a video closed early pays
// nothing and its callback waits until the next request replaces it.
TEST_F(AdManagerTest, ARewardedVideoPaysItsCallbackOnlyWhenWatched) {
  AdManager& ads = Start();
  int first = 0;
  int second = 0;
  Service().SetNextRewardedOutcome(RewardedOutcome::Close);
  ads.ShowRewardedAd([&first] { ++first; });
  Run(kFrame * 4);
  EXPECT_EQ(first, 0);
  EXPECT_TRUE(static_cast<bool>(ads.callback));
  EXPECT_FLOAT_EQ(ads.crntInsteInterval, AdManager::InitialInsteInterval) << "no payout, no pause";

  ads.ShowRewardedAd([&second] { ++second; });
  Run(kFrame * 4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(static_cast<bool>(ads.callback));
  EXPECT_LT(ads.crntInsteInterval, 1.0F);
  EXPECT_TRUE(log.Contains("[AdManager] OnRewarded called."));
}

// With nothing to show, a request shows nothing and keeps its callback. Failed loads are tried again after 2, then
// 4 seconds of game time; a success resets the delay.
TEST_F(AdManagerTest, AFailedLoadIsRetriedAfterDoublingDelays) {
  Service().SetFill(false);
  AdManager& ads = Start();  // the load at start fails
  int paid = 0;
  ads.ShowRewardedAd([&paid] { ++paid; });
  Run(kFrame * 2);
  EXPECT_TRUE(log.Contains("読み込めてません！"));
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(static_cast<bool>(ads.callback));

  const int atStart = Loads();
  RewardAdManager& rewarded = *ads.rewardManager;
  EXPECT_EQ(rewarded.retryAttempt, 1);
  Run(1.8);
  EXPECT_EQ(Loads(), atStart);
  Run(0.3);
  EXPECT_EQ(Loads(), atStart + 1);
  Run(3.8);
  EXPECT_EQ(Loads(), atStart + 1);
  Service().SetFill(true);
  Run(0.3);
  EXPECT_EQ(Loads(), atStart + 2);
  EXPECT_EQ(rewarded.retryAttempt, 0);
}

// The manager of the app's first scene lives on; the one another scene brings removes its whole object.
TEST_F(AdManagerTest, TheFirstManagerSurvivesSceneLoadsAndASecondRemovesItsObject) {
  AdManager* first = &Start();
  first->crntCount = 5;
  engine.scenes().LoadSceneNow("Second");
  Run(kFrame * 2);
  EXPECT_EQ(AdManager::Instance(), first);
  EXPECT_EQ(Ads().crntCount, 5);
  EXPECT_NE(engine.scenes().FindObject("Persistent/Ads"), nullptr);
  EXPECT_EQ(engine.scenes().FindObject("Second/Ads"), nullptr);
  EXPECT_NE(engine.scenes().FindObject("Second/Other"), nullptr);
}
