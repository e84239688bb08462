#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>

// Textures by a 64-bit key with the text that made it (to tell hash collisions apart). Entries not used for a
// while are released in a sweep; a hit costs no allocation.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::string text;
    std::uint64_t lastUsedFrame = 0;
  };

  TextureCache() = default;
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  static std::uint64_t Hash(std::string_view text, std::uint64_t salt);

  // The cached entry, or nullptr (a different text under the same key counts as a miss).
  Entry* Find(std::uint64_t key, std::string_view text);
  // Takes ownership of `texture`, replacing whatever the key held.
  Entry& Insert(std::uint64_t key, std::string_view text, SDL_Texture* texture);

  void BeginFrame(std::uint64_t frame);
  std::size_t Size() const { return entries_.size(); }
  void Clear();

 private:
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t frame_ = 0;
};
