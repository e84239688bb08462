#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <future>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/draw_list.h"

class FontLibrary;
class SpriteCatalogue;
class WorkerPool;

// Colour emoji pictures decoded ahead of drawing. Decoding one from the emoji font costs about half a millisecond,
// and the title alone shows over a dozen, so the first frame hands the clusters it is about to draw to a few tasks
// of the start-up pool, each with its own emoji font object, and meanwhile draws everything else. Workers make surfaces only;
// textures are made from them on the drawing thread, which waits for a picture only when it reaches one that is
// still being decoded.
class EmojiPrefetch {
 public:
  // Every distinct emoji cluster the list would draw: sprites drawn as emoji (and their accessories) and the emoji
  // inside texts, in the order they appear.
  static std::vector<std::string> ClustersIn(const DrawList& list, const SpriteCatalogue& catalogue);

  // Starts decoding the clusters on the library's worker emoji fonts, one task each (one task on this thread when
  // the pool has no workers); a task waits for the library to have its font open. Without an emoji font Take
  // returns nullptr.
  EmojiPrefetch(const FontLibrary& fonts, std::vector<std::string> clusters, WorkerPool& pool);
  // Waits for the workers and frees any picture nobody took.
  ~EmojiPrefetch();
  EmojiPrefetch(const EmojiPrefetch&) = delete;
  EmojiPrefetch& operator=(const EmojiPrefetch&) = delete;

  // Whether the cluster was handed out for decoding (and not taken yet).
  bool Has(std::string_view cluster) const;
  // The decoded picture, waiting for it if a worker is still on it; the caller owns the surface. nullptr when the
  // cluster was never asked for, was already taken, or the font has no picture for it.
  SDL_Surface* Take(std::string_view cluster);
  // How many tasks were started.
  std::size_t Workers() const { return tasks_.size(); }

 private:
  struct Job {
    std::string cluster;
    SDL_Surface* surface = nullptr;
    bool done = false;
    bool taken = false;
  };

  void Work(TTF_Font* font);
  void AddJobs(std::vector<std::string> clusters);

  std::vector<Job> jobs_;
  std::unordered_map<std::string_view, std::size_t> index_;
  std::vector<std::future<void>> tasks_;
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  std::size_t next_ = 0;
};
