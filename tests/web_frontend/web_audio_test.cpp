#include "frontends/web/web_audio.h"

#include <gtest/gtest.h>

#include "fake_page.h"

namespace {

class WebAudioTest : public ::testing::Test {
 protected:
  void SetUp() override { fake_page::Reset(); }
  fake_page::Page& page() { return fake_page::Current(); }
  WebAudio audio_;
};

TEST_F(WebAudioTest, NothingSoundsBeforeTheFirstTouchThenTheLatestMusicAndMutesApply) {
  audio_.PlayMusic(2);
  audio_.PlayEffect(1);
  audio_.SetMuted(AudioChannel::Effects, true);
  audio_.PlayMusic(4);
  EXPECT_TRUE(page().calls.empty());

  audio_.Unlock(48000);
  const auto songs = page().Of("audio_song");
  ASSERT_EQ(songs.size(), 1u);
  EXPECT_EQ(songs[0].id, SoundSynth::SongOf(4));
  EXPECT_EQ(songs[0].h, 48000.0f);
  EXPECT_EQ(songs[0].amount, 1.0f);  // loops
  const auto music = page().Of("audio_music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].id, SoundSynth::SongOf(4));
  const auto levels = page().Of("audio_levels");
  ASSERT_FALSE(levels.empty());
  EXPECT_GT(levels.back().x, 0.0f);
  EXPECT_EQ(levels.back().y, 0.0f);  // effects muted
  // The effect asked for before the touch is not played late.
  EXPECT_EQ(page().Count("audio_effect"), 0u);
}

TEST_F(WebAudioTest, EachClipIsHandedToThePageOnce) {
  audio_.Unlock(44100);
  audio_.PlayEffect(1);
  audio_.PlayEffect(1);
  audio_.PlayEffect(3);
  audio_.PlayMusic(0);
  audio_.PlayMusic(1);  // the other market track: the same song
  audio_.PlayMusic(0);
  EXPECT_EQ(page().Count("audio_effect_clip"), 2u);
  EXPECT_EQ(page().Count("audio_effect"), 3u);
  EXPECT_EQ(page().Count("audio_song"), 1u);
  EXPECT_EQ(page().Count("audio_music"), 3u);
}

TEST_F(WebAudioTest, MutesSilenceTheirChannelAndUnmutingRestoresItsVolume) {
  audio_.Unlock(44100);
  audio_.SetVolume(AudioChannel::Music, 0.5f);
  audio_.SetMuted(AudioChannel::Music, true);
  EXPECT_EQ(page().Of("audio_levels").back().x, 0.0f);
  audio_.SetMuted(AudioChannel::Music, false);
  EXPECT_EQ(page().Of("audio_levels").back().x, 0.5f);

  audio_.SetMuted(AudioChannel::Effects, true);
  page().calls.clear();
  audio_.PlayEffect(0);
  EXPECT_EQ(page().Count("audio_effect"), 0u);
  audio_.StopMusic();
  ASSERT_EQ(page().Count("audio_music"), 1u);
  EXPECT_EQ(page().Of("audio_music")[0].id, -1);
}

}  // namespace
