#include "frontends/sdl/text_run_prefetch.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "frontends/sdl/font_library.h"
#include "frontends/sdl/text_run_renderer.h"
#include "frontends/sdl/worker_pool.h"

namespace {

std::int64_t WidthKey(float maxWidth) { return std::lround(std::max(maxWidth, 0.0f)); }

bool HasEmoji(const std::vector<TextCluster>& clusters) {
  for (const TextCluster& cluster : clusters) {
    if (cluster.emoji) return true;
  }
  return false;
}

}  // namespace

std::vector<TextRunPrefetch::Text> TextRunPrefetch::TextsIn(const DrawList& list, float scale) {
  std::vector<Text> texts;
  for (const DrawCommand& command : list.commands) {
    if (command.kind != DrawKind::Text || command.text.empty() || command.color.a <= 0.0f) continue;
    Text text;
    text.text.assign(command.text);
    text.style = TextRunStyle::Of(command, scale);
    text.wrap = command.wrap;
    text.maxWidth = command.rect.width * scale - 2.0f * static_cast<float>(text.style.outlinePixels);
    texts.push_back(std::move(text));
  }
  return texts;
}

TextRunPrefetch::TextRunPrefetch(FontLibrary& fonts, std::vector<Text> texts, WorkerPool& pool) : pool_(pool) {
  jobs_.reserve(texts.size());
  std::vector<TextCluster> clusters;
  for (Text& text : texts) {
    Job job;
    job.text = std::move(text);
    TextLayout::SplitClusters(job.text.text, clusters);
    if (HasEmoji(clusters)) {
      // Emoji are measured by their pictures, which only the painter has: it lays such a text out itself, and the
      // runs it will most likely ask for are the stretches between emoji and line breaks.
      job.laidOut = true;
      std::size_t start = 0;
      const auto add = [&](std::size_t begin, std::size_t end) {
        if (end > begin) job.runs.push_back(Run{job.text.text.substr(begin, end - begin), job.text.style});
      };
      for (const TextCluster& cluster : clusters) {
        const bool lineBreak = cluster.first == '\n' || cluster.first == '\r';
        if (!cluster.emoji && !lineBreak) continue;
        add(start, cluster.begin);
        start = cluster.begin + cluster.length;
      }
      add(start, job.text.text.size());
    }
    jobs_.push_back(std::move(job));
  }
  // One task per weight: a weight is one face, leased by one thread at a time. Everything the tasks read of this
  // object is settled before the first starts.
  bool weights[2] = {false, false};
  for (const Job& job : jobs_) weights[job.text.style.bold ? 1 : 0] = true;
  for (const bool bold : {true, false}) {
    if (weights[bold ? 1 : 0]) Spawn([this, &fonts, bold] { Prepare(fonts, bold); });
  }
}

TextRunPrefetch::~TextRunPrefetch() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return tasksRunning_ == 0; });
  }
  for (Job& job : jobs_) {
    for (Run& run : job.runs) {
      if (run.surface != nullptr) SDL_FreeSurface(run.surface);
    }
  }
}

void TextRunPrefetch::Spawn(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++tasksRunning_;
  }
  pool_.Submit([this, task = std::move(task)] {
    task();
    // Notified under the lock: the destructor may end this object as soon as the count reaches zero.
    std::lock_guard<std::mutex> lock(mutex_);
    --tasksRunning_;
    changed_.notify_all();
  });
}

void TextRunPrefetch::Settle(Run& run, SDL_Surface* surface) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    run.surface = surface;
    run.done = true;
  }
  changed_.notify_all();
}

void TextRunPrefetch::LayOut(FontLibrary::WeightLease& lease, Job& job, std::string& scratch) {
  // The same measuring as the painter's.
  const TextRunStyle& style = job.text.style;
  std::optional<Layout> layout;
  TTF_Font* font = lease.Open() ? lease.Face(style.pixelSize) : nullptr;
  if (font != nullptr) {
    layout.emplace();
    layout->ascent = lease.Ascent(style.pixelSize);
    TextLayout::Layout(
        job.text.text, job.text.maxWidth, job.text.wrap,
        [&](std::string_view piece, bool) {
          scratch.assign(piece);
          int w = 0;
          int h = 0;
          TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
          return static_cast<float>(w);
        },
        layout->layout);
  }
  std::vector<Run> runs;
  if (layout) {
    for (const TextRun& run : layout->layout.runs) {
      if (!run.emoji) runs.push_back(Run{job.text.text.substr(run.begin, run.length), style});
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job.runs = std::move(runs);
    job.layout = std::move(layout);
    job.laidOut = true;
  }
  changed_.notify_all();
}

void TextRunPrefetch::Prepare(FontLibrary& fonts, bool bold) {
  std::string scratch;
  for (Job& job : jobs_) {
    if (job.text.style.bold != bold) continue;
    const TextRunStyle& style = job.text.style;
    // Leased text by text, so the drawing thread can have the face between two of them.
    FontLibrary::WeightLease lease = fonts.Lease(bold);
    if (!job.laidOut) LayOut(lease, job, scratch);
    // This job's runs, while the glyphs of its size are still in the face's cache. Only this task changes the
    // runs' surfaces until they are settled.
    for (Run& run : job.runs) {
      TTF_Font* font = lease.Open() ? lease.Face(style.pixelSize) : nullptr;
      SDL_Surface* letters =
          font != nullptr ? TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
      const bool outlined = letters != nullptr && style.outlinePixels > 0 && (style.outline >> 24) != 0;
      if (!outlined) {
        Settle(run, TextRunRenderer::Finish(letters, style));
        continue;
      }
      // Growing the outline needs no face.
      Spawn([this, &run, letters] { Settle(run, TextRunRenderer::Finish(letters, run.style)); });
    }
  }
}

std::optional<TextRunPrefetch::Layout> TextRunPrefetch::TakeLayout(std::string_view text, int pixelSize, bool bold,
                                                                  bool wrap, float maxWidth) {
  for (Job& job : jobs_) {
    const Text& t = job.text;
    if (t.style.pixelSize != pixelSize || t.style.bold != bold || t.wrap != wrap ||
        WidthKey(t.maxWidth) != WidthKey(maxWidth) || t.text != text) {
      continue;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (job.taken) continue;
    changed_.wait(lock, [&job] { return job.laidOut; });
    if (!job.layout) return std::nullopt;
    job.taken = true;
    std::optional<Layout> layout = std::move(job.layout);
    job.layout.reset();
    return layout;
  }
  return std::nullopt;
}

SDL_Surface* TextRunPrefetch::Take(std::string_view text, const TextRunStyle& style) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    for (Job& job : jobs_) {
      if (!(job.text.style == style)) continue;
      for (Run& run : job.runs) {
        if (run.taken || run.text != text) continue;
        changed_.wait(lock, [&run] { return run.done; });
        run.taken = true;
        SDL_Surface* surface = run.surface;
        run.surface = nullptr;
        return surface;
      }
    }
    // Not registered (yet): it may still come from a text its weight's worker has not laid out.
    const bool pending = std::any_of(jobs_.begin(), jobs_.end(), [&style](const Job& job) {
      return !job.laidOut && job.text.style.bold == style.bold;
    });
    if (!pending) return nullptr;
    changed_.wait(lock);
  }
}
