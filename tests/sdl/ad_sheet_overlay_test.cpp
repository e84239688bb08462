#include "frontends/sdl/ad_sheet_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/local_ad_mediation.h"
#include "platform/local_device.h"

namespace {

// The stand-in's sheets as the window draws them, played by hand through the overlay.
class AdSheetOverlayTest : public ::testing::Test {
 protected:
  AdSheetOverlayTest() {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      ads.SetEventListener(format, [this](const AdEvent& event) {
        heard.push_back(std::string(AdMediation::FormatName(event.format)) + " " + AdMediation::EventName(event.kind));
      });
    }
  }

  void ShowLoaded(AdFormat format) {
    ads.Load(format, {});
    ads.Step(0.016);
    ads.Show(format);
    ads.Step(0.016);
    heard.clear();
  }
  std::vector<std::string> Texts() {
    DrawList list;
    overlay.Append(list);
    std::vector<std::string> texts;
    for (const DrawCommand& command : list.commands) {
      if (command.kind == DrawKind::Text) texts.emplace_back(command.text);
    }
    return texts;
  }
  bool Shows(const std::string& fragment) {
    for (const std::string& text : Texts()) {
      if (text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
  void Press(Vec2 at) { EXPECT_TRUE(overlay.TakePointer(&at)); }

  LocalDevice device;
  LocalAdMediation ads{device};
  AdSheetOverlay overlay{ads};
  std::vector<std::string> heard;
  const Vec2 closeAt = AdSheetOverlay::CloseControl.center();
};

}  // namespace

// Banner and rectangle are marked strips that let touches through; nothing is drawn while they are hidden.
TEST_F(AdSheetOverlayTest, ViewsAreMarkedSheetsThatLetTouchesThrough) {
  EXPECT_TRUE(Texts().empty());
  ads.CreateView(AdFormat::Banner, {}, AdPosition::BottomCenter);
  ads.ShowView(AdFormat::Banner);
  ads.CreateView(AdFormat::MediumRectangle, {}, AdPosition::Centered);
  EXPECT_TRUE(Shows("広告（バナー）"));
  EXPECT_FALSE(Shows("レクタングル"));
  ads.ShowView(AdFormat::MediumRectangle);
  EXPECT_TRUE(Shows("広告（レクタングル）"));
  const Vec2 middle{360, 640};
  EXPECT_FALSE(overlay.TakePointer(&middle));
}

// The interstitial takes every touch; its × appears, and closes it, only once its time has run out.
TEST_F(AdSheetOverlayTest, TheInterstitialClosesOnlyAfterItsTime) {
  ShowLoaded(AdFormat::Interstitial);
  EXPECT_TRUE(Shows("あと5秒で閉じられます"));
  EXPECT_FALSE(Shows("×"));
  Press(closeAt);
  EXPECT_TRUE(overlay.TakePointer(nullptr));
  ads.Step(2.0);
  EXPECT_TRUE(heard.empty()) << "too early to close";
  EXPECT_TRUE(Shows("あと3秒"));
  ads.Step(3.5);
  EXPECT_TRUE(Shows("×"));
  Press({100, 900});
  ads.Step(0.016);
  EXPECT_TRUE(heard.empty()) << "only the close control closes it";
  Press(closeAt);
  ads.Step(0.016);
  EXPECT_EQ(heard, std::vector<std::string>{"interstitial hidden"});
  EXPECT_TRUE(Texts().empty());
  const Vec2 middle{360, 640};
  EXPECT_FALSE(overlay.TakePointer(&middle));
}

// The rewarded video counts down and pays out at its end; closed before, it pays nothing.
TEST_F(AdSheetOverlayTest, TheRewardedVideoPaysAtItsEndAndNotWhenClosedEarly) {
  ShowLoaded(AdFormat::Rewarded);
  EXPECT_TRUE(Shows("報酬まで あと5秒"));
  EXPECT_TRUE(Shows("×"));
  ads.Step(5.5);
  EXPECT_EQ(heard, std::vector<std::string>{"rewarded reward received"});
  EXPECT_TRUE(Shows("報酬を獲得しました！"));
  Press(closeAt);
  ads.Step(0.016);
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded reward received", "rewarded hidden"}));

  heard.clear();
  ShowLoaded(AdFormat::Rewarded);
  ads.Step(2.0);
  Press(closeAt);
  ads.Step(0.016);
  EXPECT_EQ(heard, std::vector<std::string>{"rewarded hidden"});
}
