#pragma once
#include <string>
#include <string_view>

#include <SDL.h>

#include "frontends/sdl/texture_cache.h"

class EmojiPrefetch;
class FontLibrary;

// Colour emoji as textures: each cluster rendered once with the blended call at the emoji font's native size, then
// drawn scaled with linear filtering wherever it is needed.
class EmojiCache {
 public:
  EmojiCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

  // nullptr when the emoji font is missing or the font has no picture for the cluster.
  const TextureCache::Entry* Get(std::string_view cluster);
  void BeginFrame(std::uint64_t frame) { cache_.BeginFrame(frame); }
  std::size_t Size() const { return cache_.Size(); }
  // Pictures decoded ahead are taken from here instead of being decoded on the spot; nullptr stops that. The
  // prefetch must outlive its use.
  void UsePrefetch(EmojiPrefetch* prefetch) { prefetch_ = prefetch; }

 private:
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  EmojiPrefetch* prefetch_ = nullptr;
  TextureCache cache_;
  std::string scratch_;
};
