#pragma once
#include <string>
#include <vector>

#include "platform/audio_output.h"

// Writes every call down as a readable line, for tests and the headless driver's dump:
// "music 1", "stop music", "effect 0", "mute music on", "mute effects off", "volume effects 0.5".
class RecordingAudio final : public AudioOutput {
 public:
  void PlayMusic(int clipIndex) override;
  void StopMusic() override;
  void PlayEffect(int clipIndex) override;
  void SetMuted(AudioChannel channel, bool muted) override;
  void SetVolume(AudioChannel channel, float volume) override;

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> TakeLines();
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};
