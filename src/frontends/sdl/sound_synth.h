#pragma once
#include <string_view>
#include <vector>

#include "frontends/sdl/audio_clip.h"

// Makes the game's sounds from oscillators and envelopes at start-up, so no recorded clip ships with the game.
// Effects by number: 0 tap, 1 coins, 2 skip chime (fingers spent), 3 soft pop, 4 fanfare, 5 mission check with the
// goods, 6 mission check without them. Music by number, each a seamless loop: 0 and 1 market, 2 collecting,
// 3 story, 4 fever.
class SoundSynth {
 public:
  static constexpr int kEffectCount = 7;
  static constexpr int kMusicCount = 5;
  // Distinct songs among the tracks: both market tracks play the same song.
  static constexpr int kSongCount = 4;
  // The song a track number (any integer, taken modulo kMusicCount) plays, below kSongCount.
  static int SongOf(int musicNumber);
  // Loudest sample of any clip, leaving headroom for mixing music and effects.
  static constexpr float kPeak = 0.8f;

  explicit SoundSynth(int sampleRate = 44100) : sampleRate_(sampleRate) {}

  AudioClip Effect(int number) const;
  AudioClip Music(int number) const;
  std::vector<AudioClip> Effects() const;
  // One clip per song, by SongOf: a song two tracks share is synthesised and kept once.
  std::vector<AudioClip> Songs() const;

  // A tune in a small note language, e.g. "C5/2 E5 r G5/4": note name with octave (sharps as C#5), or r for a
  // rest; "/n" gives the length in eighths (1 when left out). Returns (midi note or -1, eighths) pairs.
  static std::vector<std::pair<int, int>> ParseTune(std::string_view tune);

 private:
  int sampleRate_;
};
