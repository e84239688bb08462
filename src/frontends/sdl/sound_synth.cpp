/*
 * Synthesises sound effects and looping songs as mono-style sample buffers, computing each sample
 * from an oscillator and an envelope. An effect is a handful of notes written out in code; a song
 * is a settings record that one renderer turns into bass, chords, drums and a melody parsed from
 * text. Either way, notes are built by Tone, adjusted field by field, mixed into a Canvas with
 * Add, and turned into a clip by Finish, which has to come last. Each clip gets its own Canvas, so
 * clips share no state and can be rendered in any order.
 */
#include "frontends/sdl/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

// Equal temperament around A4: midi 69 gives 440 Hz, and 12 semitones more, 81, gives 880 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A little writer of notes into one buffer; music wraps notes that ring past the end back to the start.
class Canvas {
 public:
  // The length is fixed here. Add never grows the buffer, so `seconds` has to cover the last
  // note's release unless the canvas loops.
  Canvas(int sampleRate, double seconds, bool loops)
      : rate_(sampleRate), loops_(loops), samples_(static_cast<std::size_t>(seconds * sampleRate), 0.0f) {}

  struct Note {
    double start = 0.0;     // seconds
    double length = 0.1;    // seconds until release begins
    double hz = 440.0;
    double hzEnd = 0.0;     // > 0: glide to this pitch over the note
    Wave wave = Wave::Sine;
    double volume = 0.3;
    double attack = 0.005;
    double release = 0.05;
    double decay = 0.0;     // > 0: exponential fade per second while held
    double vibrato = 0.0;   // depth in semitones
  };

  // Mixes one note in, on top of what is already there, so notes may overlap and be added in any
  // order. The start must not be negative, and a looping canvas must hold at least one sample,
  // because the index is taken modulo its size.
  void Add(const Note& n) {
    const double total = n.length + n.release;
    const auto count = static_cast<std::size_t>(total * rate_);
    const auto first = static_cast<std::int64_t>(n.start * rate_);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / rate_;
      double hz = n.hz;
      // The glide is linear in Hz, reaches its target when the release begins and stays there. A
      // kick from 140 to 45 Hz over 0.09 s is at 92.5 Hz after 0.045 s. The lower bound on the
      // length avoids dividing by zero.
      if (n.hzEnd > 0.0) hz = n.hz + (n.hzEnd - n.hz) * std::min(1.0, t / std::max(n.length, 1e-6));
      // The pitch swings 5.5 times a second, and the depth grows to its full value over the first
      // quarter second, so a note starts on pitch.
      if (n.vibrato > 0.0) hz *= std::pow(2.0, n.vibrato * std::sin(2.0 * kPi * 5.5 * t) * std::min(1.0, t * 4) / 12.0);
      // Phase is accumulated step by step rather than computed as hz times t, which keeps the wave
      // continuous while the pitch glides or wavers. It is kept in [0, 1), the range the triangle
      // formula needs.
      phase += hz / rate_;
      phase -= std::floor(phase);
      // An attack of zero goes straight to full level without reaching the division.
      double envelope = t < n.attack ? t / n.attack : 1.0;
      if (n.decay > 0.0) envelope *= std::exp(-n.decay * t);
      // The factors multiply, so a release that begins during the attack or the decay carries on
      // from the level reached. With a zero release the loop ends before t passes the length, so
      // nothing is divided by zero.
      if (t > n.length) envelope *= std::max(0.0, 1.0 - (t - n.length) / n.release);
      const double value = Oscillate(n.wave, phase, t, hz) * envelope * n.volume;
      std::int64_t index = first + static_cast<std::int64_t>(i);
      const auto size = static_cast<std::int64_t>(samples_.size());
      if (loops_) {
        // What rings past the end lands on the start of the loop, where it is heard when the music
        // repeats.
        index %= size;
      } else if (index >= size) {
        break;
      }
      samples_[static_cast<std::size_t>(index)] += static_cast<float>(value);
    }
  }

  // Scales the mix so its loudest sample is exactly kPeak, which means note volumes only count
  // relative to each other within a clip. A silent buffer is left as it is. The samples are moved
  // out, so the canvas must not be used afterwards.
  AudioClip Finish() {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    if (peak > 0.0f) {
      const float gain = SoundSynth::kPeak / peak;
      for (float& s : samples_) s *= gain;
    }
    // The last sample is multiplied by 0 and the 64th from the end by 63/64. Loops skip this,
    // since their end runs on into their start and a fade would be heard as a gap.
    if (!loops_ && samples_.size() > 64) {  // fade out the last few samples so the end never clicks
      for (std::size_t i = 0; i < 64; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / 64.0f;
    }
    AudioClip clip;
    clip.samples = std::move(samples_);
    clip.sampleRate = rate_;
    clip.loops = loops_;
    return clip;
  }

  int Rate() const { return rate_; }

 private:
  // Σ sin(2π·phase·k) / k over k = 1, 1 + step, … up to `highest`, leaving out harmonics near the Nyquist limit.
  // The harmonics come from the fundamental by the angle-addition recurrence, sin(kx) = 2cos(x)·sin((k−1)x) −
  // sin((k−2)x): one sine and one cosine a sample instead of one sine per harmonic.
  double Harmonics(double phase, double hz, int highest, int step) const {
    const double x = 2.0 * kPi * phase;
    const double twoCos = 2.0 * std::cos(x);
    double previous = 0.0;  // sin((k−1)x)
    double current = std::sin(x);  // sin(kx)
    double sum = 0.0;
    // At 44100 Hz the limit is 19845 Hz, so a 5000 Hz note keeps harmonics 1 to 3 and drops the
    // fourth at 20000 Hz.
    for (int k = 1; k <= highest && k * hz < rate_ * 0.45; ++k) {
      // The recurrence needs every k in turn, so harmonics left out by `step` are still computed
      // and just not summed. Step 2 sums 1, 3, 5 and 7.
      if ((k - 1) % step == 0) sum += current / k;
      const double next = twoCos * current - previous;
      previous = current;
      current = next;
    }
    return sum;
  }

  double Oscillate(Wave wave, double phase, double t, double hz) {
    switch (wave) {
      case Wave::Sine: return std::sin(2.0 * kPi * phase);
      // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down.
      case Wave::Triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
      case Wave::Square:
        // A few odd harmonics: square-ish, without the harsh aliasing of a hard edge.
        return Harmonics(phase, hz, 7, 2) * 1.1;
      case Wave::Saw:
        return Harmonics(phase, hz, 8, 1) * 0.6;
      case Wave::Bell:
        // The two upper partials fade with the note's own time, so the strike is bright and the
        // tail is close to a plain sine.
        return std::sin(2.0 * kPi * phase) + 0.35 * std::sin(2.0 * kPi * phase * 2.76) * std::exp(-6.0 * t) +
               0.2 * std::sin(2.0 * kPi * phase * 5.4) * std::exp(-10.0 * t);
      case Wave::Noise:
        noise_ = noise_ * 1664525u + 1013904223u;
        // The upper 24 bits become a value from -1 up to, but not including, 1. Pitch and phase
        // play no part.
        return static_cast<double>(noise_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
    return 0.0;
  }

  int rate_;
  bool loops_;
  std::vector<float> samples_;
  // Starts the same in each canvas and runs on from note to note, so the same Add calls in the
  // same order give the same samples.
  std::uint32_t noise_ = 12345u;
};

using Note = Canvas::Note;

// Leaves attack, release, decay, glide and vibrato at their defaults for the caller to change
// before Add. Callers pass midi 0 where the pitch is set in Hz afterwards or the wave is noise.
Note Tone(double start, double length, double midi, Wave wave, double volume) {
  Note n;
  n.start = start;
  n.length = length;
  n.hz = MidiToHz(midi);
  n.wave = wave;
  n.volume = volume;
  return n;
}

// One piece of looping music: a chord per bar, a bass pattern, a chord pattern, a melody and drums.
struct Song {
  double bpm = 120.0;
  // One entry per bar, which also sets the length of the song. chordMinor is read at the same
  // indices and needs as many entries.
  std::vector<int> chordRoots;  // midi note of each bar's chord root
  std::vector<bool> chordMinor;
  const char* melody = "";
  Wave melodyWave = Wave::Square;
  double melodyVolume = 0.22;
  Wave bassWave = Wave::Triangle;
  bool bassEighths = false;   // driving eighths instead of root-fifth on the beats
  bool offbeatChords = true;  // bouncy chord stabs on the off-beats, else held pads
  bool drums = true;
  bool arpeggio = false;      // sparkling sixteenth arpeggio on top (fever)
};

// Renders every bar's accompaniment first, then lays the melody over the whole loop on its own
// clock. The two stay together only if the melody's lengths add up to eight eighths per bar.
AudioClip RenderSong(int rate, const Song& song) {
  const double beat = 60.0 / song.bpm;
  const double eighth = beat / 2.0;
  const std::size_t bars = song.chordRoots.size();
  Canvas canvas(rate, beat * 4.0 * static_cast<double>(bars), true);
  for (std::size_t bar = 0; bar < bars; ++bar) {
    const double barStart = static_cast<double>(bar) * beat * 4.0;
    const int root = song.chordRoots[bar];
    const int third = root + (song.chordMinor[bar] ? 3 : 4);
    const int fifth = root + 7;
    // Bass
    if (song.bassEighths) {
      for (int e = 0; e < 8; ++e) {
        // Every fourth eighth jumps up to the fifth: root 57 gives 45, 45, 45, 52, twice a bar.
        Note n = Tone(barStart + e * eighth, eighth * 0.6, root - 12 + ((e % 4 == 3) ? 7 : 0), song.bassWave, 0.34);
        n.release = 0.03;
        canvas.Add(n);
      }
    } else {
      for (int b = 0; b < 4; ++b) {
        // Alternates the low root with the fifth beneath it: root 60 gives 48, 43, 48, 43.
        Note n = Tone(barStart + b * beat, beat * 0.55, (b % 2 == 0 ? root : fifth - 12) - 12, song.bassWave, 0.38);
        n.release = 0.05;
        canvas.Add(n);
      }
    }
    // Chords
    const int chord[3] = {root + 12, third + 12, fifth + 12};
    if (song.offbeatChords) {
      for (int b = 0; b < 4; ++b) {
        for (int tone : chord) {
          Note n = Tone(barStart + b * beat + eighth, eighth * 0.35, tone, Wave::Square, 0.045);
          n.release = 0.04;
          canvas.Add(n);
        }
      }
    } else {
      for (int tone : chord) {
        // A pad outlasts its bar to blend into the next: at 80 bpm it sounds for 2.85 s plus 0.3 s
        // of release in a 3 s bar. The last one wraps onto the first.
        Note n = Tone(barStart, beat * 3.8, tone, Wave::Triangle, 0.07);
        n.attack = 0.25;
        n.release = 0.3;
        canvas.Add(n);
      }
    }
    if (song.arpeggio) {
      // Up the chord and back to the third, two octaves above the root: a major chord on 64 gives
      // 88, 92, 95, 92.
      const int pattern[4] = {chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[1] + 12};
      for (int s = 0; s < 16; ++s) {
        Note n = Tone(barStart + s * eighth / 2.0, eighth * 0.3, pattern[s % 4], Wave::Bell, 0.05);
        n.release = 0.05;
        canvas.Add(n);
      }
    }
    if (song.drums) {
      for (int b = 0; b < 4; ++b) {
        // Kick on every beat: a quick falling sine.
        Note kick = Tone(barStart + b * beat, 0.09, 0, Wave::Sine, 0.5);
        kick.hz = 140.0;
        kick.hzEnd = 45.0;
        kick.release = 0.04;
        canvas.Add(kick);
        // Snare-ish noise on 2 and 4.
        if (b % 2 == 1) {
          Note snare = Tone(barStart + b * beat, 0.05, 0, Wave::Noise, 0.16);
          snare.decay = 20.0;
          snare.release = 0.06;
          canvas.Add(snare);
        }
        // Hats on the off-beats.
        Note hat = Tone(barStart + b * beat + eighth, 0.015, 0, Wave::Noise, 0.06);
        hat.release = 0.02;
        canvas.Add(hat);
      }
    }
  }
  // Melody
  double t = 0.0;
  for (const auto& [midi, eighths] : SoundSynth::ParseTune(song.melody)) {
    if (midi >= 0) {
      // Sounds for 80% of its slot before the release, so repeated notes stay distinct.
      Note n = Tone(t, eighth * eighths * 0.8, midi, song.melodyWave, song.melodyVolume);
      n.release = 0.06;
      n.vibrato = eighths >= 4 ? 0.15 : 0.0;
      canvas.Add(n);
    }
    // Rests advance the clock too.
    t += eighth * eighths;
  }
  return canvas.Finish();
}

Song MarketSong() {
  Song s;
  s.bpm = 116.0;
  s.chordRoots = {60, 57, 53, 55, 60, 57, 53, 55};
  s.chordMinor = {false, true, false, false, false, true, false, false};
  // The lengths add up to 64 eighths, matching the eight bars; an edit has to keep that sum or the
  // tune drifts from the chords.
  s.melody =
      "E5 G5 A5 G5 E5/2 C5/2  A4 C5 E5 C5 A4/2 r/2  F4 A4 C5 A4 F5/2 E5/2  D5 E5 D5 B4 G4/4 "
      "E5 G5 A5 G5 C6/2 A5/2  G5 E5 C5 E5 A5/2 G5/2  F5 E5 D5 C5 A4/2 C5/2  D5/2 B4/2 C5/4";
  return s;
}

Song CollectingSong() {
  Song s;
  s.bpm = 132.0;
  s.chordRoots = {57, 57, 53, 55, 57, 57, 53, 52};
  // The last chord, on 52, is major so that its third, 56, agrees with the G#5 in the melody.
  s.chordMinor = {true, true, false, false, true, true, false, false};
  s.melody =
      "A4 r A4 C5 E5 r D5 C5  A4 r A4 C5 D5/2 E5/2  F5 r F5 E5 D5 C5 D5 E5  D5 r D5 C5 B4/2 G4/2 "
      "A4 r A4 C5 E5 r G5 E5  A5/2 G5/2 E5/2 C5/2  F5 E5 D5 C5 D5 E5 F5 A5  G#5/4 E5/4";
  s.melodyWave = Wave::Square;
  s.melodyVolume = 0.2;
  s.bassEighths = true;
  s.offbeatChords = true;
  return s;
}

Song StorySong() {
  Song s;
  s.bpm = 80.0;
  s.chordRoots = {53, 57, 58, 60, 53, 50, 58, 60};
  s.chordMinor = {false, true, false, false, false, true, false, false};
  s.melody =
      "A4/3 C5 F5/4  E5/3 D5 C5/4  D5/3 C5 A#4 A4 G4 F4  G4/8 "
      "A4/3 C5 F5/4  G5/3 F5 D5/4  D5 C5 A#4 C5 D5/2 E5/2  F5/8";
  s.melodyWave = Wave::Bell;
  s.melodyVolume = 0.25;
  s.bassWave = Wave::Sine;
  s.offbeatChords = false;
  s.drums = false;
  return s;
}

Song FeverSong() {
  Song s;
  s.bpm = 160.0;
  s.chordRoots = {64, 61, 57, 59, 64, 61, 57, 59};
  s.chordMinor = {false, true, false, false, false, true, false, false};
  s.melody =
      "B5 G#5 E5 G#5 B5/2 C#6/2  C#6 B5 G#5 E5 C#5/2 E5/2  A5 F#5 E5 C#5 A4/2 C#5/2  B4 D#5 F#5 A5 B5/4 "
      "B5 G#5 E5 G#5 E6/2 C#6/2  B5 G#5 F#5 G#5 C#6/2 B5/2  A5 B5 C#6 A5 F#5/2 A5/2  G#5/2 F#5/2 E5/4";
  s.melodyWave = Wave::Saw;
  s.melodyVolume = 0.2;
  s.bassEighths = true;
  s.arpeggio = true;
  return s;
}

}  // namespace

// Splits at spaces and reads each word as name, optional sharp, octave and length. "G#5/4" becomes
// 12 * 6 + 8 = 80 for 4 eighths.
std::vector<std::pair<int, int>> SoundSynth::ParseTune(std::string_view tune) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::vector<std::pair<int, int>> notes;
  std::size_t pos = 0;
  while (pos < tune.size()) {
    while (pos < tune.size() && tune[pos] == ' ') ++pos;
    if (pos >= tune.size()) break;
    std::size_t end = tune.find(' ', pos);
    if (end == std::string_view::npos) end = tune.size();
    std::string_view word = tune.substr(pos, end - pos);
    pos = end;
    int eighths = 1;
    if (const auto slash = word.find('/'); slash != std::string_view::npos) {
      eighths = 0;
      for (char c : word.substr(slash + 1)) {
        if (c >= '0' && c <= '9') eighths = eighths * 10 + (c - '0');
      }
      // A missing or zero count after the slash becomes 1, so each note takes up time.
      eighths = std::max(eighths, 1);
      word = word.substr(0, slash);
    }
    if (word == "r") {
      notes.emplace_back(-1, eighths);
      continue;
    }
    // An unrecognised word is dropped without taking any time, which moves all later notes
    // earlier.
    if (word.empty() || word[0] < 'A' || word[0] > 'G') continue;
    int semitone = kSemitone[word[0] - 'A'];
    std::size_t i = 1;
    if (i < word.size() && word[i] == '#') {
      ++semitone;
      ++i;
    }
    // The octave is a single character, 4 when left out. Octaves change at C, so C4 is 60 and A4
    // is 69.
    const int octave = i < word.size() ? word[i] - '0' : 4;
    notes.emplace_back(12 * (octave + 1) + semitone, eighths);
  }
  return notes;
}

AudioClip SoundSynth::Effect(int number) const {
  // The second modulo brings negative numbers into range: -1 becomes 6, and 7 becomes 0.
  switch (((number % kEffectCount) + kEffectCount) % kEffectCount) {
    case 0: {  // tap: a short bright blip
      Canvas c(sampleRate_, 0.09, false);
      Note n = Tone(0.0, 0.03, 84, Wave::Sine, 0.6);
      n.hzEnd = MidiToHz(91);
      n.release = 0.05;
      c.Add(n);
      Note click = Tone(0.0, 0.004, 0, Wave::Noise, 0.15);
      click.release = 0.004;
      c.Add(click);
      return c.Finish();
    }
    case 1: {  // coins: two bright chings
      Canvas c(sampleRate_, 0.55, false);
      for (double start : {0.0, 0.12}) {
        Note lo = Tone(start, 0.06, 83, Wave::Square, 0.25);
        lo.release = 0.01;
        c.Add(lo);
        Note hi = Tone(start + 0.06, 0.05, 88, Wave::Square, 0.25);
        hi.decay = 7.0;
        hi.release = 0.3;
        c.Add(hi);
      }
      return c.Finish();
    }
    case 2: {  // skip chime: a rising sparkle of bells
      Canvas c(sampleRate_, 0.9, false);
      const int notes[5] = {84, 88, 91, 96, 100};
      for (int i = 0; i < 5; ++i) {
        Note n = Tone(i * 0.07, 0.08, notes[i], Wave::Bell, 0.3);
        n.decay = 4.0;
        n.release = 0.45;
        c.Add(n);
      }
      return c.Finish();
    }
    case 3: {  // soft pop
      Canvas c(sampleRate_, 0.12, false);
      Note n = Tone(0.0, 0.05, 0, Wave::Sine, 0.6);
      n.hz = 700.0;
      n.hzEnd = 300.0;
      n.release = 0.06;
      c.Add(n);
      return c.Finish();
    }
    case 4: {  // fanfare: ta-ta-ta-taaa, then the full chord
      Canvas c(sampleRate_, 1.9, false);
      const std::pair<int, double> calls[4] = {{67, 0.0}, {67, 0.14}, {67, 0.28}, {72, 0.42}};
      for (const auto& [midi, start] : calls) {
        // The three short calls end 0.13 s after they start, just before the next at 0.14 s. The
        // held one is over at 0.71 s, ahead of the chord at 0.75 s.
        Note n = Tone(start, midi == 72 ? 0.25 : 0.09, midi, Wave::Saw, 0.3);
        n.release = 0.04;
        c.Add(n);
      }
      const int chord[4] = {72, 76, 79, 84};
      for (int tone : chord) {
        Note n = Tone(0.75, 0.75, tone, Wave::Saw, 0.18);
        n.vibrato = 0.2;
        n.attack = 0.02;
        n.release = 0.35;
        c.Add(n);
      }
      Note boom = Tone(0.75, 0.2, 0, Wave::Sine, 0.5);
      boom.hz = 120.0;
      boom.hzEnd = 50.0;
      boom.release = 0.1;
      c.Add(boom);
      return c.Finish();
    }
    case 5: {  // the requested goods are there: a happy "pin-pon"
      Canvas c(sampleRate_, 0.8, false);
      Note first = Tone(0.0, 0.14, 88, Wave::Bell, 0.4);
      first.release = 0.1;
      c.Add(first);
      Note second = Tone(0.16, 0.2, 84, Wave::Bell, 0.4);
      second.decay = 3.0;
      second.release = 0.4;
      c.Add(second);
      return c.Finish();
    }
    default: {  // 6, the goods are missing: a low double buzz
      Canvas c(sampleRate_, 0.6, false);
      for (double start : {0.0, 0.22}) {
        Note n = Tone(start, start == 0.0 ? 0.14 : 0.28, 0, Wave::Square, 0.35);
        n.hz = 155.0;
        n.release = 0.04;
        c.Add(n);
      }
      return c.Finish();
    }
  }
}

// Tracks 0 to 4 give songs 0, 0, 1, 2, 3, and -1 wraps to track 4, song 3.
int SoundSynth::SongOf(int musicNumber) {
  const int track = ((musicNumber % kMusicCount) + kMusicCount) % kMusicCount;
  return track <= 1 ? 0 : track - 1;
}

AudioClip SoundSynth::Music(int number) const {
  // The cases are song numbers from SongOf, not track numbers. Each call renders the song afresh.
  switch (SongOf(number)) {
    case 1: return RenderSong(sampleRate_, CollectingSong());
    case 2: return RenderSong(sampleRate_, StorySong());
    case 3: return RenderSong(sampleRate_, FeverSong());
    default: return RenderSong(sampleRate_, MarketSong());
  }
}

std::vector<AudioClip> SoundSynth::Effects() const {
  std::vector<AudioClip> clips;
  for (int i = 0; i < kEffectCount; ++i) clips.push_back(Effect(i));
  return clips;
}

std::vector<AudioClip> SoundSynth::Songs() const {
  std::vector<AudioClip> clips(kSongCount);
  for (int track = 0; track < kMusicCount; ++track) {
    AudioClip& clip = clips[static_cast<std::size_t>(SongOf(track))];
    // Track 1 finds song 0 already filled by track 0 and skips a second rendering.
    if (clip.samples.empty()) clip = Music(track);
  }
  return clips;
}
