/*
 * Makes one call of each kind through the AudioOutput interface and compares the text lines the
 * recorder keeps, in call order.
 */
#include "platform/recording_audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RecordingAudio, WritesEveryCallAsALine) {
  RecordingAudio audio;
  AudioOutput& output = audio;
  output.PlayMusic(1);
  output.PlayEffect(0);
  output.SetMuted(AudioChannel::Music, true);
  output.SetMuted(AudioChannel::Effects, false);
  output.SetVolume(AudioChannel::Effects, 0.5f);
  output.SetVolume(AudioChannel::Music, 1.0f);
  output.StopMusic();
  const std::vector<std::string> expected = {"music 1",       "effect 0",         "mute music on", "mute effects off",
                                             "volume effects 0.5", "volume music 1", "stop music"};
  // Taking the lines also empties the record, so a later check sees only newer calls.
  EXPECT_EQ(audio.TakeLines(), expected);
  EXPECT_TRUE(audio.Lines().empty());
}

}  // namespace
