#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "frontends/sdl/font_library.h"
#include "frontends/sdl/text_ahead.h"
#include "frontends/sdl/text_layout.h"
#include "frontends/sdl/text_run_style.h"
#include "platform/draw_list.h"

class WorkerPool;

// The first frame's texts prepared ahead. Large lettering takes milliseconds to rasterise, and a frame draws its
// pictures before its texts, so while the drawing thread opens the window and fills in the pictures, one task per
// weight lays each text out and renders its runs, leasing that weight's face from the font library text by text,
// and each outline is grown from its letters as a task of its own. The drawing thread takes each text's layout and
// runs as they are ready; whatever it must measure or render itself it does with a lease of its own, so it waits
// at most for the text a task is on, never for the whole prefetch.
class TextRunPrefetch : public TextAhead {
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

  // Starts the work on the pool (on this thread, before returning, when the pool has no workers).
  TextRunPrefetch(FontLibrary& fonts, std::vector<Text> texts, WorkerPool& pool);
  // Waits for the tasks and frees what nobody took.
  ~TextRunPrefetch() override;
  TextRunPrefetch(const TextRunPrefetch&) = delete;
  TextRunPrefetch& operator=(const TextRunPrefetch&) = delete;

  // Texts with emoji are never laid out here: the painter measures emoji by their pictures.
  std::optional<Layout> TakeLayout(std::string_view text, int pixelSize, bool bold, bool wrap,
                                   float maxWidth) override;
  SDL_Surface* Take(std::string_view text, const TextRunStyle& style) override;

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
    // their addresses hold while tasks fill them in.
    std::vector<Run> runs;
    bool laidOut = false;  // the layout (or the decision to leave it to the painter) and the runs are settled
    bool taken = false;
  };

  void Prepare(FontLibrary& fonts, bool bold);
  void LayOut(FontLibrary::WeightLease& lease, Job& job, std::string& scratch);
  void Settle(Run& run, SDL_Surface* surface);
  // Runs `task` on the pool, counted until it ends.
  void Spawn(std::function<void()> task);

  WorkerPool& pool_;
  std::vector<Job> jobs_;  // never resized after construction
  std::mutex mutex_;
  std::condition_variable changed_;
  int tasksRunning_ = 0;
};
