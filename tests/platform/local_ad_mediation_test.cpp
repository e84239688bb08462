#include "platform/local_ad_mediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/local_device.h"

namespace {

// The listeners capture this and are registered in the constructor body, when heard and lastEvent
// already exist. The device is declared before ads because ads is constructed from it.
class LocalAdMediationTest : public ::testing::Test {
 protected:
  LocalAdMediationTest() {
    for (AdFormat format : {AdFormat::Banner, AdFormat::MediumRectangle, AdFormat::Interstitial, AdFormat::Rewarded}) {
      ads.SetEventListener(format, [this](const AdEvent& event) {
        heard.push_back(std::string(AdMediation::FormatName(event.format)) + " " + AdMediation::EventName(event.kind));
        lastEvent = event;
      });
    }
  }

  // Swapping with an empty list hands over the lines and clears heard in one go, so the next
  // expectation covers only what came after this call.
  std::vector<std::string> TakeHeard() {
    std::vector<std::string> taken;
    taken.swap(heard);
    return taken;
  }

  // Leaves a rewarded advertisement ready and drops its "rewarded loaded" line, so a test starts
  // from silence. The ASSERT leaves only this helper: when it fails, heard is not cleared and the
  // calling test still runs on.
  void LoadRewarded() {
    ads.Load(AdFormat::Rewarded, "rewarded-unit");
    ads.Step(0.016);
    ASSERT_TRUE(ads.IsReady(AdFormat::Rewarded));
    heard.clear();
  }

  LocalDevice device;
  LocalAdMediation ads{device};
  std::vector<std::string> heard;
  // The starting value is a filler that satisfies the type; it means something only once a first
  // event has been heard.
  AdEvent lastEvent{AdFormat::Banner, AdEventKind::Loaded, {}, {}};
};

using Lines = std::vector<std::string>;

TEST_F(LocalAdMediationTest, AnswersArriveOnlyAtTheNextStep) {
  int initialized = 0;
  ads.Initialize("k");
  // Set after Initialize and still called, because the answer waits for the Step.
  ads.SetInitializedListener([&] { ++initialized; });
  ads.Load(AdFormat::Interstitial, "inter-unit");
  EXPECT_EQ(initialized, 0);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial));

  ads.Step(0.016);
  EXPECT_EQ(initialized, 1);
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_EQ(TakeHeard(), Lines{"interstitial loaded"});
  EXPECT_EQ(lastEvent.adUnitId, "inter-unit");
  EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial));
}

TEST_F(LocalAdMediationTest, LoadsFailWithoutFillOrConnectionJudgedWhenTheAnswerComes) {
  struct Case {
    bool fill;
    bool reachable;
    const char* error;
  };
  for (const Case& c : {Case{false, true, "no fill"}, Case{true, false, "no network connection"}}) {
    // Both switches go back to good at the start of each round, so the request itself is made with
    // fill and a connection. A failure can then come only from the state at the Step.
    ads.SetFill(true);
    device.SetNetworkReachable(true);
    ads.Load(AdFormat::Rewarded, "rewarded-unit");
    // The world changes between the request and the answer.
    ads.SetFill(c.fill);
    device.SetNetworkReachable(c.reachable);
    ads.Step(0.016);
    EXPECT_EQ(TakeHeard(), Lines{"rewarded load failed"}) << c.error;
    EXPECT_EQ(lastEvent.error, c.error);
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded));
  }
}

TEST_F(LocalAdMediationTest, RewardedPaysOutBeforeItClosesUnlessClosedEarly) {
  LoadRewarded();
  // Show takes the advertisement at once, so IsReady is false before any Step, while the displayed
  // event still waits for one.
  ads.Show(AdFormat::Rewarded);
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded)) << "showing uses the advertisement up";
  EXPECT_TRUE(heard.empty());
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"rewarded displayed"});
  EXPECT_EQ(ads.OnScreen(), AdFormat::Rewarded);
  // No display time is set here, so the step after the one that displayed the advertisement ends
  // it, with the reward ahead of the hidden event.
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), (Lines{"rewarded reward received", "rewarded hidden"}));
  EXPECT_FALSE(ads.OnScreen());

  LoadRewarded();
  // Must be set before the advertisement ends. The displayed and hidden events still come; only
  // the reward line is missing.
  ads.SetNextRewardedOutcome(RewardedOutcome::Close);
  ads.Show(AdFormat::Rewarded);
  ads.Step(0.016);
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), (Lines{"rewarded displayed", "rewarded hidden"}));

  // The early close was for that one advertisement only.
  LoadRewarded();
  ads.Show(AdFormat::Rewarded);
  ads.Step(0.016);
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), (Lines{"rewarded displayed", "rewarded reward received", "rewarded hidden"}));
}

// Played by hand: the advertisement stays until the player closes it; a rewarded one pays out once, when its time
// has run out, and one closed before then pays nothing.
TEST_F(LocalAdMediationTest, PlayedByHandItStaysUntilClosedAndPaysOnlyAtItsEnd) {
  ads.SetClosedByPlayer(true);
  ads.SetDisplaySeconds(5.0);
  LoadRewarded();
  ads.Show(AdFormat::Rewarded);
  // The step that displays the advertisement does not count against its time: after this 0.5 and
  // the next 3.0, the time left is 5.0 - 3.0 = 2.0, not 1.5.
  ads.Step(0.5);
  EXPECT_EQ(TakeHeard(), Lines{"rewarded displayed"});
  ads.Step(3.0);
  EXPECT_NEAR(ads.ShownSecondsLeft(), 2.0, 1e-9);
  // 2.5 is more than the 2.0 left, so the reward falls due in this step. No hidden event follows,
  // because only the player's close ends it in this mode.
  ads.Step(2.5);
  EXPECT_EQ(TakeHeard(), Lines{"rewarded reward received"});
  EXPECT_TRUE(ads.ShownPaidOut());
  ads.Step(10.0);
  EXPECT_TRUE(heard.empty()) << "paid once, and still on screen";
  EXPECT_EQ(ads.OnScreen(), AdFormat::Rewarded);
  ads.CloseByPlayer();
  EXPECT_TRUE(heard.empty()) << "heard at the next step";
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"rewarded hidden"});
  EXPECT_FALSE(ads.OnScreen());

  LoadRewarded();
  ads.Show(AdFormat::Rewarded);
  ads.Step(0.016);
  // 4.0 of the 5.0 seconds have run when the player closes, so no reward line appears. The display
  // time and the closing mode set at the top still hold for this second advertisement.
  ads.Step(4.0);
  ads.CloseByPlayer();
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), (Lines{"rewarded displayed", "rewarded hidden"}));
}

TEST_F(LocalAdMediationTest, ShowingWhatIsNotLoadedOrWillNotDisplayFailsAtTheNextStep) {
  // Nothing was loaded: the call itself stays silent and the failure comes as an event at the next
  // Step.
  ads.Show(AdFormat::Interstitial);
  EXPECT_TRUE(heard.empty());
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"interstitial display failed"});

  ads.Load(AdFormat::Interstitial, "inter-unit");
  ads.Step(0.016);
  heard.clear();
  // This time the advertisement is loaded, so the failure comes from the switch alone. IsReady is
  // false afterwards: a failed show uses the advertisement up too.
  ads.FailNextShow();
  ads.Show(AdFormat::Interstitial);
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"interstitial display failed"});
  EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial));
  EXPECT_FALSE(ads.OnScreen());
}

TEST_F(LocalAdMediationTest, AListenerThatReloadsHearsTheAnswerAtTheFollowingStep) {
  // Takes the place of the fixture's listener for this format; if both were called, the expected
  // lists would also hold lines like "interstitial loaded".
  ads.SetEventListener(AdFormat::Interstitial, [this](const AdEvent& event) {
    heard.push_back(AdMediation::EventName(event.kind));
    // Load is called here from inside the Step that delivers the hidden event. Its answer must not
    // join that same Step: the third Step ends with "hidden", and "loaded" comes only with the
    // fourth.
    if (event.kind == AdEventKind::Hidden) ads.Load(AdFormat::Interstitial, "inter-unit");
  });
  ads.Load(AdFormat::Interstitial, "inter-unit");
  ads.Step(0.016);
  ads.Show(AdFormat::Interstitial);
  ads.Step(0.016);
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), (Lines{"loaded", "displayed", "hidden"}));
  ads.Step(0.016);
  EXPECT_EQ(TakeHeard(), Lines{"loaded"});
}

TEST_F(LocalAdMediationTest, AFullScreenAdStaysForTheDisplayTimeAndHearsClicks) {
  ads.SetDisplaySeconds(5.0);
  ads.Load(AdFormat::Interstitial, "inter-unit");
  ads.Step(0.5);
  ads.Show(AdFormat::Interstitial);
  // Displays the advertisement, and its 0.5 is not counted. The steps of 2.0 and 2.0 then make 4.0
  // of 5.0, so it is still on screen; the last 1.0 reaches 5.0 and hides it without a player's
  // close.
  ads.Step(0.5);
  heard.clear();
  // A click is queued like other events and heard at the next Step, without ending the display.
  ads.ClickShownAd();
  ads.Step(2.0);
  EXPECT_EQ(TakeHeard(), Lines{"interstitial clicked"});
  ads.Step(2.0);
  EXPECT_EQ(ads.OnScreen(), AdFormat::Interstitial);
  EXPECT_TRUE(heard.empty());
  ads.Step(1.0);
  EXPECT_EQ(TakeHeard(), Lines{"interstitial hidden"});
  EXPECT_FALSE(ads.OnScreen());
}

TEST_F(LocalAdMediationTest, ViewsLoadOnCreationAndShowOrHideAtOnce) {
  // Offline from the start, so both loads fail. Visibility does not depend on that: ShowView and
  // HideView take effect within the call, before any Step and with nothing loaded.
  device.SetNetworkReachable(false);
  ads.CreateView(AdFormat::Banner, "banner-unit", AdPosition::BottomCenter);
  ads.CreateView(AdFormat::MediumRectangle, "mrec-unit", AdPosition::Centered);
  ads.ShowView(AdFormat::Banner);
  ads.HideView(AdFormat::MediumRectangle);
  EXPECT_TRUE(ads.IsViewVisible(AdFormat::Banner));
  EXPECT_FALSE(ads.IsViewVisible(AdFormat::MediumRectangle));
  EXPECT_TRUE(heard.empty());
  ads.Step(0.016);
  // The failures come in the order the views were created, without a Load call from the test.
  EXPECT_EQ(TakeHeard(), (Lines{"banner load failed", "rectangle load failed"}));
  EXPECT_FALSE(ads.HasView(AdFormat::Interstitial));
}

TEST_F(LocalAdMediationTest, RecordNeverHoldsTheKey) {
  ads.Initialize("secret-publisher-key");
  ads.Step(0.016);
  // Looks for the key's first word rather than the whole key, so a line holding just the beginning
  // of it would fail as well. The first line of the record gives only the length, 20 for this key.
  for (const std::string& line : ads.Record()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  EXPECT_EQ(ads.Record().front(), "initialize (key of 20 characters)");
}

// A game left open for days shows an interstitial every few seconds of play; the record keeps only the latest
// lines, in order, instead of growing with every one.
TEST_F(LocalAdMediationTest, RecordKeepsTheLatestLinesOfALongRun) {
  for (int i = 0; i < 2000; ++i) {
    ads.Load(AdFormat::Interstitial, "interstitial-unit");
    ads.Step(0.016);
    ads.Show(AdFormat::Interstitial);
    ads.Step(0.016);
    ads.Step(0.016);
  }
  ads.Load(AdFormat::Rewarded, "rewarded-unit");
  EXPECT_EQ(ads.Record().size(), LocalAdMediation::RecordLines);
  EXPECT_EQ(ads.Record().back(), "load rewarded");
  EXPECT_EQ(ads.Record()[ads.Record().size() - 2], "interstitial hidden");
}

}  // namespace
