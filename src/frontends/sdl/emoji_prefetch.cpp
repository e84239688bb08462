#include "frontends/sdl/emoji_prefetch.h"

#include <algorithm>
#include <unordered_set>


#include "frontends/sdl/text_layout.h"
#include "platform/sprite_catalogue.h"

std::vector<std::string> EmojiPrefetch::ClustersIn(const DrawList& list, const SpriteCatalogue& catalogue) {
  std::vector<std::string> clusters;
  std::unordered_set<std::string> seen;
  const auto add = [&](std::string_view cluster) {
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

EmojiPrefetch::EmojiPrefetch(const std::string& fontPath, int pixelSize, std::vector<std::string> clusters,
                             int threads) {
  jobs_.reserve(clusters.size());
  for (std::string& cluster : clusters) {
    if (index_.count(cluster) != 0) continue;
    jobs_.push_back(Job{std::move(cluster)});
    // Keys view the jobs' own strings, which stay put: the vector never grows after this loop.
  }
  for (std::size_t i = 0; i < jobs_.size(); ++i) index_.emplace(jobs_[i].cluster, i);
  const int count = std::min(threads, static_cast<int>(jobs_.size()));
  for (int i = 0; i < count && !fontPath.empty(); ++i) {
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixelSize);
    if (font == nullptr) break;
    fonts_.push_back(font);
  }
  if (fonts_.empty()) {
    for (Job& job : jobs_) job.done = true;
    return;
  }
  for (TTF_Font* font : fonts_) workers_.emplace_back([this, font] { Work(font); });
}

EmojiPrefetch::~EmojiPrefetch() {
  for (std::thread& worker : workers_) worker.join();
  for (TTF_Font* font : fonts_) TTF_CloseFont(font);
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
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, cluster.c_str(), SDL_Color{255, 255, 255, 255});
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
