#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL.h>

#include "platform/draw_list.h"

class FontLibrary;

// The first frame's text runs rendered ahead. Large lettering takes milliseconds to rasterise (its outline most of
// all), and a frame draws its pictures before its texts, so while the drawing thread fills in the pictures one worker
// per weight renders the runs with that weight's face of the font library. The faces are the library's own: the
// drawing thread must call Finish before it touches the fonts again, and it does so at its first text.
class TextRunPrefetch {
 public:
  struct Run {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int outlinePixels = 0;
  };

  // The runs the list's texts would most likely draw at this output scale: each line's stretches between emoji,
  // outline and fill. A guess that misses costs only its own rendering.
  static std::vector<Run> RunsIn(const DrawList& list, float scale);

  TextRunPrefetch(FontLibrary& fonts, std::vector<Run> runs);
  // Waits for the workers and frees what nobody took.
  ~TextRunPrefetch();
  TextRunPrefetch(const TextRunPrefetch&) = delete;
  TextRunPrefetch& operator=(const TextRunPrefetch&) = delete;

  // Waits for the workers; afterwards the fonts are the caller's again. Safe to call more than once.
  void Finish();
  // The rendered run (the caller owns it), or nullptr when it was not rendered ahead or was taken. Finish first.
  SDL_Surface* Take(std::string_view text, int pixelSize, bool bold, int outlinePixels);

 private:
  struct Result {
    Run run;
    SDL_Surface* surface = nullptr;
  };

  std::vector<Result> results_;
  std::vector<std::thread> workers_;
  bool finished_ = false;
};
