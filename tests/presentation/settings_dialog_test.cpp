#include "presentation/settings_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "market/market_scene_fixture.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/main_scene.h"

namespace {

// The game scene from the shipped data, with the settings window opened from the header's gear.
class SettingsDialogTest : public MarketSceneTest {
 protected:
  void Open() {
    ButtonAt("Main/Canvas/SafeArea/Header/SettingsButton").SimulatePress();
    engine.Step(kFrame);
    ASSERT_TRUE(Object(kWindow).activeSelf());
  }
  void Press(const std::string& button) {
    ButtonAt(std::string(kWindow) + "/Panel/" + button).SimulatePress();
    engine.Step(kFrame);
  }
  std::string Label(const std::string& button) {
    return Object(std::string(kWindow) + "/Panel/" + button + "/Label").GetComponent<Text>()->text;
  }
  std::string Icon(const std::string& button) {
    return Object(std::string(kWindow) + "/Panel/" + button + "/Icon").GetComponent<Image>()->sprite;
  }
  long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  }

  static constexpr const char* kWindow = "Main/Canvas/SafeArea/Dialogs/SettingsDialog";
};

}  // namespace

// Each switch flips its own channel, saves it at once and relabels itself; switching effects back on is heard
// once, switching them off is silent; the window closes with the tap sound.
TEST_F(SettingsDialogTest, TheSwitchesMuteTheirChannelSaveAndRelabel) {
  Start();
  Open();
  EXPECT_EQ(Label("BgmButton"), "BGM ON");
  EXPECT_EQ(Label("SeButton"), "効果音 ON");
  Heard();

  Press("SeButton");
  std::vector<std::string> heard = Heard();
  EXPECT_EQ(Label("SeButton"), "効果音 OFF");
  EXPECT_EQ(Icon("SeButton"), "ui_sound_off");
  EXPECT_EQ(SaveStore::GetInt("seSource.mute", -1), 1);
  EXPECT_EQ(Count(heard, "mute effects on"), 1);
  EXPECT_EQ(Count(heard, "effect 0"), 0) << "switching effects off is silent";
  EXPECT_EQ(Label("BgmButton"), "BGM ON") << "the other switch stays as it was";

  Press("SeButton");
  heard = Heard();
  EXPECT_EQ(Label("SeButton"), "効果音 ON");
  EXPECT_EQ(Icon("SeButton"), "ui_sound_on");
  EXPECT_EQ(SaveStore::GetInt("seSource.mute", -1), 0);
  EXPECT_EQ(Count(heard, "effect 0"), 1) << "switching effects on is heard once";

  Press("BgmButton");
  heard = Heard();
  EXPECT_EQ(Label("BgmButton"), "BGM OFF");
  EXPECT_EQ(Icon("BgmButton"), "ui_sound_off");
  EXPECT_EQ(SaveStore::GetInt("bgmSource.mute", -1), 1);
  EXPECT_EQ(Count(heard, "mute music on"), 1);

  Press("CloseButton");
  EXPECT_EQ(Count(Heard(), "effect 0"), 1);
  Run(1.0);
  EXPECT_FALSE(Object(kWindow).activeSelf());
}

// The switches outlive the scene: the next start mutes the channels before the first sound and labels them so.
TEST_F(SettingsDialogTest, AMutedSwitchIsMutedAndLabelledAtTheNextStart) {
  Start();
  Open();
  Press("BgmButton");
  Press("SeButton");
  engine.scenes().LoadSceneNow(MainScene::Name);
  Heard();
  engine.Step(kFrame);
  const std::vector<std::string> heard = Heard();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(Count(heard, "mute music on"), 1);
  EXPECT_EQ(Count(heard, "mute effects on"), 1);
  Open();
  EXPECT_EQ(Label("BgmButton"), "BGM OFF");
  EXPECT_EQ(Label("SeButton"), "効果音 OFF");
  EXPECT_EQ(Icon("BgmButton"), "ui_sound_off");
}
