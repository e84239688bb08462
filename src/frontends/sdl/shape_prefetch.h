#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <future>
#include <vector>

#include "platform/draw_list.h"
#include "platform/sprite_art.h"

class SpriteCatalogue;
class WorkerPool;

// The first frame's procedural shapes painted ahead. A large shape takes milliseconds to rasterise, so a few tasks of
// the start-up pool paint every shape the frame shows, largest first, into pixel buffers; the drawing thread turns each into a texture
// when it reaches it, waiting only for a shape still being painted. Painting reads the art alone, nothing shared.
class ShapePrefetch {
 public:
  // The shape layers of the list's sprites at this output scale (emoji backdrops are left to the drawing), painted
  // by one task per worker of the pool (one task on this thread when it has none).
  ShapePrefetch(const DrawList& list, const SpriteCatalogue& catalogue, float scale, WorkerPool& pool);
  ~ShapePrefetch();
  ShapePrefetch(const ShapePrefetch&) = delete;
  ShapePrefetch& operator=(const ShapePrefetch&) = delete;

  // Moves the painted pixels into `pixels` (waiting for them if needed) and returns true when this shape was
  // painted ahead at exactly this size, scale and tint (0xRRGGBB) and not taken yet.
  bool Take(std::string_view name, int width, int height, float unitsToPixels, std::uint32_t tint,
            std::vector<std::uint32_t>& pixels);
  std::size_t Jobs() const { return jobs_.size(); }

 private:
  struct Job {
    const SpriteArt* art = nullptr;
    int width = 0;
    int height = 0;
    float units = 0.0f;
    std::uint32_t tint = 0xFFFFFFu;
    std::vector<std::uint32_t> pixels;
    bool done = false;
    bool taken = false;
  };

  void Work();

  std::vector<Job> jobs_;
  std::vector<std::future<void>> tasks_;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::size_t next_ = 0;
};
