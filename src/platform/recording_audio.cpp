/*
 * Appends one line of text per audio call to a single list, which keeps the calls in the order
 * they were made until it is taken or cleared.
 */
#include "platform/recording_audio.h"

#include <cmath>

namespace {
const char* ChannelName(AudioChannel channel) { return channel == AudioChannel::Music ? "music" : "effects"; }

// Volumes as short decimals ("1", "0.5", "0.25"), so recorded lines compare as plain text.
std::string VolumeText(float volume) {
  std::string text = std::to_string(std::round(static_cast<double>(volume) * 1000.0) / 1000.0);
  // to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5"; 1 is cut to
  // "1." and loses its point next. The point also stops the cut, so 10 stays "10".
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

void RecordingAudio::PlayMusic(int clipIndex) { lines_.push_back("music " + std::to_string(clipIndex)); }

void RecordingAudio::StopMusic() { lines_.emplace_back("stop music"); }

void RecordingAudio::PlayEffect(int clipIndex) { lines_.push_back("effect " + std::to_string(clipIndex)); }

void RecordingAudio::SetMuted(AudioChannel channel, bool muted) {
  lines_.push_back(std::string("mute ") + ChannelName(channel) + (muted ? " on" : " off"));
}

void RecordingAudio::SetVolume(AudioChannel channel, float volume) {
  lines_.push_back(std::string("volume ") + ChannelName(channel) + " " + VolumeText(volume));
}

std::vector<std::string> RecordingAudio::TakeLines() {
  std::vector<std::string> taken;
  // The swap leaves the recorder empty, so the next take holds only later calls.
  taken.swap(lines_);
  return taken;
}
