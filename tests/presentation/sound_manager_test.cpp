#include "presentation/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/recording_audio.h"
#include "presentation/confetti_manager.h"

namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register("Main", [this](Scene& scene) {
      GameObject& system = scene.CreateRoot("System");
      sound = &system.AddComponent<SoundManager>();
      sound->bgm = {10, 11, 12, 13, 14};
      sound->se = {20, 21, 22, 23, 24, 25, 26};
      confetti = &system.AddComponent<ConfettiManager>();
    });
    engine.scenes().LoadSceneNow("Main");
    engine.Step(1.0 / 60);
  }
  std::vector<std::string> Heard() { return dynamic_cast<RecordingAudio&>(engine.audio()).TakeLines(); }

  Engine engine;
  SoundManager* sound = nullptr;
  ConfettiManager* confetti = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, NumbersChooseClipsRoundTheirList) {
  struct Case {
    int number;
    std::string effect;
    std::string music;
  };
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
  confetti->Confetti();
  EXPECT_EQ(Heard(), std::vector<std::string>{"effect 24"});
  EXPECT_EQ(confetti->ConfettiCount(), 1);
}
