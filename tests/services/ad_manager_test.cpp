#include "services/ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/local_ad_mediation.h"
#include "platform/local_device.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "services/banner_ad_manager.h"
#include "services/inste_ad_manager.h"
#include "services/no_internet_pnl_ctrl.h"
#include "services/pre_inter_manager.h"
#include "services/rectan_ad_manager.h"
#include "services/reward_ad_manager.h"

namespace {

// The advertisement manager with its four formats and the no-connection panel on their own object, as both scenes
// build them, over the engine's local mediation service; each scene also has the advance notice.
class AdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"First", "Second"}) {
      engine.scenes().Register(name, [](Scene& scene) {
        GameObject& root = scene.CreateRoot("Ads");
        auto& ads = root.AddComponent<AdManager>();
        ads.bannerManager = &root.AddComponent<BannerAdManager>();
        ads.rectanManager = &root.AddComponent<RectanAdManager>();
        ads.insteManager = &root.AddComponent<InsteAdManager>();
        ads.rewardManager = &root.AddComponent<RewardAdManager>();
        GameObject& panel = root.CreateChild("NoInternetPanel");
        auto& control = panel.AddComponent<NoInternetPnlCtrl>();
        control.layer = &panel.AddComponent<Canvas>();
        control.okBtn = &panel.CreateChild("OkButton").AddComponent<Button>();
        control.layer->SetEnabled(false);
        ads.noInternetPnl = &control;
        GameObject& notice = scene.CreateRoot("Notice");
        GameObject& dialog = notice.CreateChild("PreInterDialog");
        notice.AddComponent<PreInterManager>().PreInterDialog = &dialog;
        dialog.SetActive(false);
        scene.CreateRoot("Other");
      });
    }
  }

  // Loads the first scene and runs its first frame: the manager starts and, when connected, sets up the formats.
  AdManager& Start() {
    engine.scenes().LoadSceneNow("First");
    Run(kFrame);
    return Ads();
  }

  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.Step(kFrame);
  }
  AdManager& Ads() { return *AdManager::Instance(); }
  LocalAdMediation& Service() { return dynamic_cast<LocalAdMediation&>(engine.ads()); }
  LocalDevice& Device() { return dynamic_cast<LocalDevice&>(engine.device()); }
  int Recorded(const std::string& line) {
    const auto& record = Service().Record();
    return static_cast<int>(std::count(record.begin(), record.end(), line));
  }
  bool PanelShown() { return Ads().noInternetPnl->IsShown(); }
  bool NoticeShown() { return engine.scenes().FindObject("First/Notice/PreInterDialog")->activeSelf(); }
  void PressOk() { Ads().noInternetPnl->okBtn->onClick.Invoke(); }
  // Closes the full-screen advertisement on screen, as the player does (the stand-in closes it one frame after it
  // appeared), and lets the format hear of it.
  void CloseOnScreen() { Run(kFrame * 3); }
  void PlayAnnouncedInterstitial(bool fill);

  static constexpr double kFrame = 1.0 / 60;
  RecordingLogSink log;
  ScopedLogSink logScope{log};
  Engine engine;
};

}  // namespace

// Right after launch the first moment shows nothing and the second shows an interstitial at once. After one was
// closed, moments 5 seconds apart are held back (and counted) until 20 seconds of game time have passed.
TEST_F(AdManagerTest, InterstitialsWaitForTheCountAndTheMinimumPause) {
  AdManager& ads = Start();
  Run(kFrame * 2);  // the first interstitial has loaded
  EXPECT_FLOAT_EQ(ads.crntInsteInterval, AdManager::InitialInsteInterval);
  ads.AddInsteCount(false);
  EXPECT_EQ(ads.InterstitialRequests(), 0);
  EXPECT_EQ(ads.crntCount, 0);
  ads.AddInsteCount(false);
  EXPECT_EQ(ads.InterstitialRequests(), 1);
  EXPECT_EQ(ads.crntCount, 0);
  EXPECT_TRUE(log.Contains("[AdManager] ShowInterstitial called."));
  EXPECT_TRUE(ads.insteManager->IsDisplayed);
  Run(kFrame);
  EXPECT_EQ(Service().OnScreen(), AdFormat::Interstitial);

  CloseOnScreen();
  EXPECT_FALSE(Service().OnScreen().has_value());
  EXPECT_LT(ads.crntInsteInterval, 0.1F) << "the close starts the pause";
  EXPECT_FALSE(ads.insteManager->IsDisplayed) << "the next load has started";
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
  EXPECT_EQ(Recorded("show interstitial"), 2);
}

// An announced interstitial: the notice at 0 s, the request at 1.5 s, the notice gone at 2 s. With nothing loaded
// the notice still shows, the request shows nothing (the format says so) and the count is reset all the same.
void AdManagerTest::PlayAnnouncedInterstitial(bool fill) {
  Service().SetFill(fill);
  AdManager& ads = Start();
  Run(kFrame * 2);
  ads.crntCount = 0;
  ads.AddInsteCount(true);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(ads.crntCount, 0);
  Run(1.4);
  EXPECT_EQ(ads.InterstitialRequests(), 0);
  EXPECT_TRUE(NoticeShown());
  Run(0.2);
  EXPECT_EQ(ads.InterstitialRequests(), 1);
  EXPECT_EQ(Recorded("show interstitial"), fill ? 1 : 0);
  EXPECT_EQ(log.Contains("読み込めてません！"), !fill);
  Run(0.2);
  EXPECT_TRUE(NoticeShown()) << "still up just before 2 s";
  Run(0.3);
  EXPECT_FALSE(NoticeShown());
}

TEST_F(AdManagerTest, AnAnnouncedInterstitialComesOneAndAHalfSecondsIntoItsNotice) { PlayAnnouncedInterstitial(true); }

TEST_F(AdManagerTest, TheNoticeShowsEvenWithNothingLoaded) { PlayAnnouncedInterstitial(false); }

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

// A video asked for in one scene and paid out after the player has left it pays nothing: the objects the callback
// would reach are gone with that scene.
TEST_F(AdManagerTest, APayoutAfterTheSceneWasLeftDoesNothing) {
  AdManager& ads = Start();
  Run(kFrame * 2);
  Service().SetDisplaySeconds(1.0);
  int paid = 0;
  ads.ShowRewardedAd([&paid] { ++paid; });
  Run(kFrame * 2);
  ASSERT_EQ(Service().OnScreen(), AdFormat::Rewarded);
  engine.scenes().LoadSceneNow("Second");
  Run(1.5);
  EXPECT_EQ(Recorded("rewarded reward received"), 1) << "the service did pay out";
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(static_cast<bool>(Ads().callback));
  EXPECT_FLOAT_EQ(Ads().crntInsteInterval, AdManager::InitialInsteInterval) << "nothing was paid, no pause";
}

// Failed loads of either full-screen format are tried again after 2, 4, then 8 seconds of game time; a success
// resets the next delay to 2 seconds. With nothing to show, a rewarded request keeps its callback.
TEST_F(AdManagerTest, AFailedLoadIsRetriedAfterDoublingDelays) {
  Service().SetFill(false);
  AdManager& ads = Start();
  Run(kFrame);  // the loads at start have failed
  int paid = 0;
  ads.ShowRewardedAd([&paid] { ++paid; });
  EXPECT_TRUE(log.Contains("読み込めてません！"));
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(static_cast<bool>(ads.callback));

  struct Format {
    const char* load;
    std::int32_t* retryAttempt;
  };
  const std::vector<Format> formats = {{"load interstitial", &ads.insteManager->retryAttempt},
                                       {"load rewarded", &ads.rewardManager->retryAttempt}};
  for (const Format& format : formats) EXPECT_EQ(*format.retryAttempt, 1) << format.load;
  for (const double delay : {2.0, 4.0, 8.0}) {
    SCOPED_TRACE(delay);
    std::vector<int> before;
    for (const Format& format : formats) before.push_back(Recorded(format.load));
    Run(delay - 0.2);
    for (std::size_t i = 0; i < formats.size(); ++i) EXPECT_EQ(Recorded(formats[i].load), before[i]);
    Run(0.3);
    for (std::size_t i = 0; i < formats.size(); ++i) EXPECT_EQ(Recorded(formats[i].load), before[i] + 1);
  }
  Service().SetFill(true);
  Run(16.1);  // the fourth retry loads
  for (const Format& format : formats) EXPECT_EQ(*format.retryAttempt, 0) << format.load;
  Service().SetFill(false);
  ads.ShowRewardedAd([&paid] { ++paid; });  // uses the loaded video up; the next load fails
  Run(kFrame * 6);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(ads.rewardManager->retryAttempt, 1);
  const int loads = Recorded("load rewarded");
  Run(2.1);
  EXPECT_EQ(Recorded("load rewarded"), loads + 1) << "after a success the delay starts at 2 s again";
}

// The set-up order, the banner only in Japanese, and the forwarding calls with their log lines.
TEST_F(AdManagerTest, TheServiceStartsEveryFormatInOrder) {
  Start();
  EXPECT_TRUE(Ads().LoadIsDone);
  const std::vector<std::string> expected = {"initialize (key of 0 characters)", "create banner bottom-centre",
                                             "show banner", "create rectangle centred", "hide rectangle",
                                             "load interstitial", "load rewarded"};
  const auto& record = Service().Record();
  ASSERT_GE(record.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(record.begin(), record.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_TRUE(log.Contains("れくたん！"));
  EXPECT_TRUE(log.Contains("InitializeInterstitialAds!"));
  EXPECT_TRUE(log.Contains("InitializeRewardedAds!"));
  Ads().ShowRectangle();
  EXPECT_TRUE(Service().IsViewVisible(AdFormat::MediumRectangle));
  Ads().HideRectangle();
  Ads().HideBanner();
  EXPECT_FALSE(Service().IsViewVisible(AdFormat::MediumRectangle));
  EXPECT_FALSE(Service().IsViewVisible(AdFormat::Banner));
  Ads().ShowBanner();
  EXPECT_TRUE(Service().IsViewVisible(AdFormat::Banner));
  for (const char* line : {"[AdManager] ShowRectangle called.", "[AdManager] HideRectangle called.",
                           "[AdManager] HideBanner called.", "[AdManager] ShowBanner called."}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

TEST_F(AdManagerTest, ADeviceInAnotherLanguageNeverGetsABanner) {
  Device().SetSystemLanguage("en");
  Start();
  Run(kFrame * 2);
  EXPECT_FALSE(Service().HasView(AdFormat::Banner));
  EXPECT_TRUE(Service().HasView(AdFormat::MediumRectangle));
  EXPECT_TRUE(Service().IsReady(AdFormat::Interstitial));
  EXPECT_TRUE(Service().IsReady(AdFormat::Rewarded));
}

// Offline at launch: nothing is loaded and the panel blocks; its button does nothing while still offline, and once
// connected it hides the panel and starts the service, once. A connection lost later brings the panel back at the
// next 3-second check.
TEST_F(AdManagerTest, WithoutAConnectionThePanelBlocksUntilItsButtonFindsOne) {
  Device().SetNetworkReachable(false);
  AdManager& ads = Start();
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(ads.LoadIsDone);
  EXPECT_TRUE(Service().Record().empty()) << "no banner, no loading";
  PressOk();
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(ads.LoadIsDone);

  Device().SetNetworkReachable(true);
  PressOk();
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(ads.LoadIsDone);
  Run(kFrame);
  EXPECT_TRUE(Service().IsInitialized());
  PressOk();  // a second press while connected starts nothing again
  EXPECT_EQ(Recorded("initialize (key of 0 characters)"), 1);

  Run(3.0);
  Device().SetNetworkReachable(false);
  Run(2.9);
  EXPECT_FALSE(PanelShown()) << "not before the next check";
  Run(0.2);
  EXPECT_TRUE(PanelShown());
  Device().SetNetworkReachable(true);
  PressOk();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Recorded("initialize (key of 0 characters)"), 1);
}

// Focus changes are logged; losing it while an interstitial is displayed is noted as the interstitial's click.
TEST_F(AdManagerTest, FocusChangesAreLogged) {
  AdManager& ads = Start();
  Run(kFrame * 2);
  engine.SetFocus(false);
  EXPECT_TRUE(log.Contains("[AdManager] フォーカスを失いました"));
  EXPECT_FALSE(log.Contains("インタースティシャル表示中"));
  engine.SetFocus(true);
  EXPECT_TRUE(log.Contains("[AdManager] フォーカスを得ました"));
  ads.crntCount = 0;
  ads.AddInsteCount(false);
  engine.SetFocus(false);
  EXPECT_TRUE(log.Contains("インタースティシャル表示中にフォーカスを失いました"));
}

// A remote pause of 60 holds from the moment it arrives; a timer already past 20 resumes counting. Text that is
// not a plain non-negative number of seconds leaves the pause as it was.
TEST_F(AdManagerTest, TheRemotePauseIsTakenOnlyWhenItIsANumberOfSeconds) {
  AdManager& ads = Start();
  ads.crntInsteInterval = 0.0F;
  Run(25.0);
  EXPECT_LT(ads.crntInsteInterval, 20.1F);
  EXPECT_TRUE(ads.ApplyRemoteInsteInterval("60"));
  EXPECT_FLOAT_EQ(ads.insteInterval, 60.0F);
  EXPECT_TRUE(log.Contains("[RemoteConfig] ad_interval:60"));
  Run(10.0);
  EXPECT_NEAR(ads.crntInsteInterval, 30.0F, 0.1F);
  ads.crntCount = 0;
  ads.AddInsteCount(false);
  EXPECT_EQ(ads.InterstitialRequests(), 0);

  for (const char* bad : {"", "-5", "abc", "1e3", "nan", "inf", "0x10", "12abc", ".5", "5.", "1234567890"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ads.ApplyRemoteInsteInterval(bad));
    EXPECT_FLOAT_EQ(ads.insteInterval, 60.0F);
  }
  EXPECT_TRUE(log.Contains("[RemoteConfig] ad_interval: \"-5\""));
  struct Good {
    const char* text;
    float seconds;
  };
  for (const Good& good : {Good{" 45 ", 45.0F}, Good{"0", 0.0F}, Good{"12.5", 12.5F}}) {
    EXPECT_TRUE(ads.ApplyRemoteInsteInterval(good.text)) << good.text;
    EXPECT_FLOAT_EQ(ads.insteInterval, good.seconds) << good.text;
  }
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
  EXPECT_EQ(Recorded("load interstitial"), 1) << "the newcomer's formats never loaded";
}
