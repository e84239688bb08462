/*
 * Runs the sound component in a small scene on an engine whose audio records its calls as lines of
 * text, then compares those lines with the expected ones. Start builds the scene and steps one
 * frame; Heard takes the lines recorded since it was last asked, so a test calls it after Start to
 * drop the start-up lines before acting. Mute states travel through SaveStore, which is pointed at
 * a settings file in a scratch folder before the scene starts.
 */
#include "presentation/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/recording_audio.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "presentation/confetti_manager.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"

namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
  }
  // Runs before the fixture's members are destroyed, so SaveStore lets go of the store before the
  // unique_ptr frees it.
  void TearDown() override { SaveStore::Use(nullptr); }
  // The scene with its two toggle labels; `mutedByScene` is the scene's setting of both switches.
  void Start(bool mutedByScene = false) {
    // Registered anew by each call, so a test may call Start repeatedly with another mute setting;
    // `sound` and `confetti` then point into the newest scene.
    engine.scenes().Register("Main", [this, mutedByScene](Scene& scene) {
      GameObject& system = scene.CreateRoot("System");
      sound = &system.AddComponent<SoundManager>();
      // The clip numbers differ between the lists, so a recorded line tells both list and index:
      // "effect 24" is se[4]. The lengths differ too, 5 and 7, so number 5 wraps for music but not
      // for effects.
      sound->bgm = {10, 11, 12, 13, 14};
      sound->se = {20, 21, 22, 23, 24, 25, 26};
      sound->isMuteBgm.SetValue(mutedByScene);
      sound->isMuteSe.SetValue(mutedByScene);
      // The order matters: index 0 is the music label and index 1 the effects label, as Labels
      // reads them.
      for (const char* name : {"BgmLabel", "SeLabel"}) {
        sound->buttonText.push_back(&system.CreateChild(name).AddComponent<Text>());
      }
      confetti = &system.AddComponent<ConfettiManager>();
    });
    engine.scenes().LoadSceneNow("Main");
    engine.Step(1.0 / 60);
  }
  std::vector<std::string> Heard() { return dynamic_cast<RecordingAudio&>(engine.audio()).TakeLines(); }
  std::string Labels() const { return sound->buttonText[0]->text + " / " + sound->buttonText[1]->text; }

  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  Engine engine;
  SoundManager* sound = nullptr;
  ConfettiManager* confetti = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, NumbersChooseClipsRoundTheirList) {
  Start();
  Heard();
  struct Case {
    int number;
    std::string effect;
    std::string music;
  };
  // For number 13, 13 mod 7 = 6 gives effect 26 and 13 mod 5 = 3 gives music 13.
  const Case cases[] = {
      {0, "effect 20", "music 10"},
      {4, "effect 24", "music 14"},
      {5, "effect 25", "music 10"},   // the music list's length wraps to its first track
      {7, "effect 20", "music 12"},   // the effect list's length wraps to its first clip
      {13, "effect 26", "music 13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    sound->PlaySe(c.number);
    sound->PlayBgm(c.number);
    EXPECT_EQ(Heard(), (std::vector<std::string>{c.effect, c.music}));
  }
}

TEST_F(SoundManagerTest, TheTrackAlreadyPlayingKeepsPlaying) {
  Start();
  Heard();
  sound->PlayBgm(1);
  sound->PlayBgm(1);
  sound->PlayBgm(6);  // the same clip by another number
  EXPECT_EQ(Heard(), std::vector<std::string>{"music 11"});
  sound->PlayBgm(2);
  sound->PlayBgm(1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"music 12", "music 11"}));
  // Effects overlap: the same one twice sounds twice.
  sound->PlaySe(0);
  sound->PlaySe(0);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"effect 20", "effect 20"}));
}

TEST_F(SoundManagerTest, TheCelebrationSoundsTheFanfare) {
  Start();
  Heard();
  confetti->Confetti();
  EXPECT_EQ(Heard(), std::vector<std::string>{"effect 24"});
  EXPECT_EQ(confetti->ConfettiCount(), 1);
}

TEST_F(SoundManagerTest, MuteSwitchesLoadApplyLabelAndSaveThemselves) {
  struct Case {
    int savedBgm;  // -1: never saved
    int savedSe;
    bool mutedByScene;
    std::vector<std::string> heard;
    std::string labels;
  };
  const Case cases[] = {
      {-1, -1, false, {"mute music off", "mute effects off"}, "BGM ON / 効果音 ON"},
      {-1, -1, true, {"mute music on", "mute effects on"}, "BGM OFF / 効果音 OFF"},
      {1, 0, true, {"mute music on", "mute effects off"}, "BGM OFF / 効果音 ON"},
      {0, 1, false, {"mute music off", "mute effects on"}, "BGM ON / 効果音 OFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labels);
    // The store lasts for the whole test, so values left by the previous case must go before a -1
    // case can count as never saved.
    SaveStore::DeleteAll();
    if (c.savedBgm >= 0) SaveStore::SetInt("bgmSource.mute", c.savedBgm);
    if (c.savedSe >= 0) SaveStore::SetInt("seSource.mute", c.savedSe);
    Start(c.mutedByScene);
    // The whole list is compared: music is set before effects, and loading an unmuted effects
    // switch plays no clip. A saved value wins over the scene's, as in the case {1, 0, true}.
    EXPECT_EQ(Heard(), c.heard);
    EXPECT_EQ(Labels(), c.labels);
  }
}

TEST_F(SoundManagerTest, TogglesFlipSaveAndSwitchingEffectsOnIsHeardOnce) {
  Start();
  Heard();
  sound->ToggleMuteSe();
  sound->ToggleMuteBgm();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"mute effects on", "mute music on"}));
  EXPECT_EQ(Labels(), "BGM OFF / 効果音 OFF");
  EXPECT_EQ(SaveStore::GetInt("seSource.mute", -1), 1);
  EXPECT_EQ(SaveStore::GetInt("bgmSource.mute", -1), 1);
  sound->ToggleMuteSe();
  // The channel is unmuted before its clip plays; in the other order the confirming sound would
  // fall into a muted channel.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"mute effects off", "effect 20"}));
  EXPECT_EQ(SaveStore::GetInt("seSource.mute", -1), 0);
  EXPECT_EQ(Labels(), "BGM OFF / 効果音 ON");
}
