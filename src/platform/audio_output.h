#pragma once

// The two audio channels the game plays on.
enum class AudioChannel { Music, Effects };

// Where the game's sound goes. Clips are chosen by their index in the front end's music and effect lists. The game
// keeps its own record of what it asked for (current track, mute switches), so outputs only obey: one that cannot
// play (no audio device) may simply ignore every call.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Starts the music clip from its beginning and loops it, replacing any music that is playing.
  virtual void PlayMusic(int clipIndex) = 0;
  virtual void StopMusic() = 0;
  // Plays an effect clip once, over whatever is already sounding.
  virtual void PlayEffect(int clipIndex) = 0;
  // A muted channel keeps playing silently, so unmuting resumes the music where it is.
  virtual void SetMuted(AudioChannel channel, bool muted) = 0;
  // 0 (silent) to 1 (full).
  virtual void SetVolume(AudioChannel channel, float volume) = 0;
};
