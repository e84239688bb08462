/*
 * Keeps textures under hashed keys and owns them: they are destroyed on replacement, in a sweep or
 * by Clear. BeginFrame sets the frame number that Find and Insert stamp on entries, and the sweep
 * judges age by that stamp.
 */
#include "frontends/sdl/texture_cache.h"

std::uint64_t TextureCache::Hash(std::string_view text, std::uint64_t salt) {
  // The salt alters the starting value, so one text can have several keys.
  std::uint64_t hash = 1469598103934665603ull ^ (salt * 0x9E3779B97F4A7C15ull);
  for (char c : text) {
    // Without the cast, bytes from 0x80 up could sign-extend into the high bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

TextureCache::Entry* TextureCache::Find(std::uint64_t key, std::string_view text) {
  const auto found = entries_.find(key);
  if (found == entries_.end() || found->second.text != text) return nullptr;
  found->second.lastUsedFrame = frame_;
  return &found->second;
}

TextureCache::Entry& TextureCache::Insert(std::uint64_t key, std::string_view text, SDL_Texture* texture) {
  Entry& entry = entries_[key];
  // Inserting the texture already held must not destroy it. A null texture is stored too, with
  // size 0 by 0, and Find then returns that entry.
  if (entry.texture != nullptr && entry.texture != texture) SDL_DestroyTexture(entry.texture);
  entry.texture = texture;
  entry.text.assign(text);
  entry.width = 0;
  entry.height = 0;
  if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &entry.width, &entry.height);
  entry.lastUsedFrame = frame_;
  return entry;
}

void TextureCache::BeginFrame(std::uint64_t frame) {
  frame_ = frame;
  // Every few seconds, let go of what has not been drawn for a while (sizes left behind by animations).
  constexpr std::uint64_t kSweepEvery = 240;
  constexpr std::uint64_t kKeepFor = 600;
  if (frame % kSweepEvery != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used at frame 100 survives the sweep at 480 and goes at 720.
    if (frame_ - it->second.lastUsedFrame > kKeepFor) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Clear() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
}
