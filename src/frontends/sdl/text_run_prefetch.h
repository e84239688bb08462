#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL.h>

#include "frontends/sdl/text_layout.h"
#include "frontends/sdl/text_run_style.h"
#include "platform/draw_list.h"

class FontLibrary;

// The first frame's texts prepared ahead. Large lettering takes milliseconds to rasterise, and a frame draws its
// pictures before its texts, so while the drawing thread opens the window and fills in the pictures, one worker per
// weight lays each text out and renders its runs with that weight's face of the font library (as soon as the
// library has that face open), and outline workers grow the outlines and lay the letters over them. The drawing
// thread takes each text's layout and runs as they are ready. The faces are the library's own: before the drawing
// thread touches a weight's face itself it calls FinishWeight.
class TextRunPrefetch {
 public:
  // One text to prepare: what the painter would lay out and render for a text command at some output scale.
  struct Text {
    std::string text;
    TextRunStyle style;
    bool wrap = true;
    float maxWidth = 0.0f;  // output pixels the lines may take
  };

  // The texts of the list at this output scale.
  static std::vector<Text> TextsIn(const DrawList& list, float scale);

  TextRunPrefetch(FontLibrary& fonts, std::vector<Text> texts, int outlineThreads = 2);
  // Waits for the workers and frees what nobody took.
  ~TextRunPrefetch();
  TextRunPrefetch(const TextRunPrefetch&) = delete;
  TextRunPrefetch& operator=(const TextRunPrefetch&) = delete;

  // Waits for the workers; afterwards the fonts are the caller's again. Safe to call more than once.
  void Finish();
  // Waits for the worker of one weight; afterwards that weight's face is the caller's again.
  void FinishWeight(bool bold);

  // The layout of a text prepared with exactly this size, weight, wrapping and width (compared in whole pixels), and
  // the face's ascent at that size, waiting for the worker to reach it; nullopt when it was not prepared (texts
  // with emoji are laid out by the painter, which measures emoji by their pictures).
  struct Layout {
    TextLayoutResult layout;
    int ascent = 0;
  };
  std::optional<Layout> TakeLayout(std::string_view text, int pixelSize, bool bold, bool wrap, float maxWidth);
  // A run rendered in this style (the caller owns it), waiting for it if it is on its way; nullptr when it was not
  // prepared or was taken.
  SDL_Surface* Take(std::string_view text, const TextRunStyle& style);

 private:
  struct Run {
    std::string text;
    TextRunStyle style;
    SDL_Surface* surface = nullptr;
    bool done = false;
    bool taken = false;
  };
  struct Job {
    Text text;
    std::optional<Layout> layout;
    // The runs to render: set once (at construction for texts with emoji, else when laid out) and never resized, so
    // their addresses hold while workers fill them in.
    std::vector<Run> runs;
    bool laidOut = false;  // the layout (or the decision to leave it to the painter) and the runs are settled
    bool taken = false;
  };
  struct OutlineWork {
    Run* run = nullptr;
    SDL_Surface* letters = nullptr;
  };

  void Prepare(FontLibrary& fonts, bool bold);
  void Outline();
  void Settle(Run& run, SDL_Surface* surface);

  std::vector<Job> jobs_;  // never resized after construction
  std::thread weightWorkers_[2];  // regular, bold
  std::vector<std::thread> outlineWorkers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<OutlineWork> outlineQueue_;
  int weightsRunning_ = 0;
  int outlineThreads_ = 0;
};
