/*
 * Turns a draw list into a fixed list of distinct painting jobs, which pool tasks work through
 * while the drawing thread collects the results by matching size, scale and tint. The constructor
 * completes jobs_ before it submits a task, because workers keep pointers into it. From then on
 * mutex_ guards next_ and each job's pixels, done and taken.
 */
#include "frontends/sdl/shape_prefetch.h"

#include <algorithm>

#include "frontends/sdl/shape_rasterizer.h"
#include "frontends/sdl/sprite_painter.h"
#include "frontends/sdl/text_run_style.h"
#include "frontends/sdl/worker_pool.h"
#include "platform/sprite_catalogue.h"

ShapePrefetch::ShapePrefetch(const DrawList& list, const SpriteCatalogue& catalogue, float scale, WorkerPool& pool) {
  for (const DrawCommand& command : list.commands) {
    if (command.kind != DrawKind::Sprite || command.color.a <= 0.0f || command.rect.width <= 0.0f ||
        command.rect.height <= 0.0f) {
      continue;
    }
    const SpriteArt& art = catalogue.Resolve(command.sprite);
    if (art.kind != SpriteArtKind::Shape) continue;
    Job job;
    job.art = &art;
    const SpritePainter::ShapeSize size =
        SpritePainter::ShapeSizeFor(command.rect.width * scale, command.rect.height * scale, scale);
    if (!size.valid) continue;
    job.width = size.width;
    job.height = size.height;
    job.units = size.unitsToPixels;
    job.tint = TextRunStyle::Rgb(command.color);
    // Equal sprites share one job, and its pixels can be taken just once.
    const bool known = std::any_of(jobs_.begin(), jobs_.end(), [&job](const Job& other) {
      return other.art == job.art && other.width == job.width && other.height == job.height &&
             other.units == job.units && other.tint == job.tint;
    });
    if (!known) jobs_.push_back(std::move(job));
  }
  // Largest first, so the longest painting starts at once.
  std::stable_sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
    return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
  });
  // No more tasks than jobs: 4 workers and 2 jobs give 2 tasks, no workers and 5 jobs give 1, an
  // empty list gives 0.
  const int count = std::min(std::max(pool.Workers(), 1), static_cast<int>(jobs_.size()));
  for (int i = 0; i < count; ++i) tasks_.push_back(pool.Submit([this] { Work(); }));
}

ShapePrefetch::~ShapePrefetch() {
  // The tasks use this object's members, so it must outlive them, even when nobody takes their
  // pixels.
  for (std::future<void>& task : tasks_) task.wait();
}

void ShapePrefetch::Work() {
  for (;;) {
    Job* job = nullptr;
    {
      // Held just to claim an index; painting runs unlocked, so workers paint side by side.
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ >= jobs_.size()) return;
      job = &jobs_[next_++];
    }
    // The job's fields other than done are this worker's until done is set.
    std::vector<std::uint32_t> pixels;
    ShapeRasterizer::Paint(*job->art, job->width, job->height, job->units, pixels);
    ShapeRasterizer::Tint(pixels, job->tint);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job->pixels = std::move(pixels);
      job->done = true;
    }
    finished_.notify_all();
  }
}

bool ShapePrefetch::Take(std::string_view name, int width, int height, float unitsToPixels, std::uint32_t tint,
                         std::vector<std::uint32_t>& pixels) {
  for (Job& job : jobs_) {
    // Read without the lock, as these fields no longer change once tasks run. The scale must match
    // exactly, not nearly.
    if (job.art->name != name || job.width != width || job.height != height || job.units != unitsToPixels ||
        job.tint != tint) {
      continue;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (job.taken) return false;
    // Waiting releases the mutex so the worker can store its pixels; the condition also covers a
    // job already done and wake-ups meant for another.
    finished_.wait(lock, [&job] { return job.done; });
    job.taken = true;
    pixels = std::move(job.pixels);
    return true;
  }
  return false;
}
