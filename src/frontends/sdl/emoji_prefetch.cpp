/*
 * Decodes colour emoji clusters into SDL surfaces on pool tasks and hands each surface over once.
 * The constructor fills jobs_ and index_ before it submits a task, and neither gains entries
 * afterwards, so index_ is read without the lock. Tasks claim jobs through next_ under mutex_,
 * render with the lock released, then publish the result under it, where Take waits for it.
 */
#include "frontends/sdl/emoji_prefetch.h"

#include <algorithm>
#include <unordered_set>

#include "frontends/sdl/font_library.h"
#include "frontends/sdl/text_layout.h"
#include "frontends/sdl/worker_pool.h"
#include "platform/sprite_catalogue.h"

std::vector<std::string> EmojiPrefetch::ClustersIn(const DrawList& list, const SpriteCatalogue& catalogue) {
  std::vector<std::string> clusters;
  std::unordered_set<std::string> seen;
  const auto add = [&](std::string_view cluster) {
    // The set rejects repeats while the vector keeps first appearances in order: A, B, A gives A,
    // B. An empty accessory is dropped here too.
    if (!cluster.empty() && seen.emplace(cluster).second) clusters.emplace_back(cluster);
  };
  std::vector<TextCluster> pieces;
  for (const DrawCommand& command : list.commands) {
    if (command.kind == DrawKind::Sprite) {
      const SpriteArt& art = catalogue.Resolve(command.sprite);
      if (art.kind != SpriteArtKind::Emoji) continue;
      add(art.emoji);
      add(art.accessory);
    } else if (command.kind == DrawKind::Text) {
      TextLayout::SplitClusters(command.text, pieces);
      for (const TextCluster& piece : pieces) {
        if (piece.emoji) add(command.text.substr(piece.begin, piece.length));
      }
    }
  }
  return clusters;
}

void EmojiPrefetch::AddJobs(std::vector<std::string> clusters) {
  jobs_.reserve(clusters.size());
  for (std::string& cluster : clusters) {
    if (index_.count(cluster) != 0) continue;
    jobs_.push_back(Job{std::move(cluster)});
    // The key is made only after the string has moved into its job, since moving a short string
    // can change where its characters live.
    index_.emplace(jobs_.back().cluster, jobs_.size() - 1);
  }
  // Keys view the jobs' own strings; reserving above keeps them in place.
}

EmojiPrefetch::EmojiPrefetch(const FontLibrary& fonts, std::vector<std::string> clusters, WorkerPool& pool) {
  AddJobs(std::move(clusters));
  // The smallest limit wins: 3 faces, 8 workers and 2 jobs give 2 tasks; no workers still gives
  // one, and no jobs gives none.
  const int count =
      std::min({FontLibrary::kWorkerEmojiFaces, std::max(pool.Workers(), 1), static_cast<int>(jobs_.size())});
  for (int i = 0; i < count; ++i) tasks_.push_back(pool.Submit([this, &fonts, i] { Work(fonts.WorkerEmoji(i)); }));
}

EmojiPrefetch::~EmojiPrefetch() {
  // Tasks use this object's jobs and mutex, so they must end before anything is freed.
  for (std::future<void>& task : tasks_) task.wait();
  for (Job& job : jobs_) {
    if (!job.taken && job.surface != nullptr) SDL_FreeSurface(job.surface);
  }
}

void EmojiPrefetch::Work(TTF_Font* font) {
  for (;;) {
    std::size_t mine = 0;
    std::string cluster;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ >= jobs_.size()) return;
      mine = next_++;
      cluster = jobs_[mine].cluster;
    }
    // Without a font the worker still settles its jobs, so nobody waits for them.
    SDL_Surface* surface =
        font != nullptr ? TTF_RenderUTF8_Blended(font, cluster.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_[mine].surface = surface;
      jobs_[mine].done = true;
    }
    finished_.notify_all();
  }
}

bool EmojiPrefetch::Has(std::string_view cluster) const {
  const auto found = index_.find(cluster);
  if (found == index_.end()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  // True for a job still being decoded as well, so a Take that follows may block.
  return !jobs_[found->second].taken;
}

SDL_Surface* EmojiPrefetch::Take(std::string_view cluster) {
  const auto found = index_.find(cluster);
  if (found == index_.end()) return nullptr;
  std::unique_lock<std::mutex> lock(mutex_);
  Job& job = jobs_[found->second];
  finished_.wait(lock, [&job] { return job.done; });
  if (job.taken) return nullptr;
  job.taken = true;
  return job.surface;
}
