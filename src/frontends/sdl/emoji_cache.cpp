#include "frontends/sdl/emoji_cache.h"

#include "frontends/sdl/emoji_prefetch.h"
#include "frontends/sdl/font_library.h"
#include "platform/log.h"

const TextureCache::Entry* EmojiCache::Get(std::string_view cluster) {
  const std::uint64_t key = TextureCache::Hash(cluster, 0xE40u);
  if (TextureCache::Entry* hit = cache_.Find(key, cluster)) return hit->texture != nullptr ? hit : nullptr;
  // A picture decoded ahead needs no font here, which may still be loading.
  scratch_.assign(cluster);
  SDL_Surface* surface = prefetch_ != nullptr && prefetch_->Has(cluster) ? prefetch_->Take(cluster) : nullptr;
  TTF_Font* font = surface == nullptr ? fonts_.Emoji() : nullptr;
  if (font != nullptr) surface = TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Texture* texture = nullptr;
  if (surface != nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) Log::Warning("emoji: cannot draw '" + scratch_ + "': " + SDL_GetError());
  }
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  // A failure is cached too, so a missing picture is reported once, not every frame.
  TextureCache::Entry& entry = cache_.Insert(key, cluster, texture);
  return entry.texture != nullptr ? &entry : nullptr;
}
