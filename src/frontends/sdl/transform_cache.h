#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>

#include "frontends/sdl/letterbox.h"

// Pictures drawn turned, mirrored or resized, kept as they come out, for the software renderer. It resizes and turns
// a picture on every copy, into scratch surfaces it allocates each time, several times slower than a plain copy; a
// lantern swinging through the same angles or an emoji shown at one size pays that once here. A transform is kept
// the second time it is asked for, so in-between sizes of a one-off animation cost nothing extra; what was kept
// and not drawn for a while, or beyond a memory budget, is let go.
class TransformCache {
 public:
  explicit TransformCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TransformCache() { Clear(); }
  TransformCache(const TransformCache&) = delete;
  TransformCache& operator=(const TransformCache&) = delete;

  // Draws `texture` as `quad` shows it, tinted (only the alpha is applied per copy), from a kept transform; false
  // when there is none yet (the caller draws it itself), after noting that it was asked for.
  bool Draw(SDL_Texture* texture, const PlacedQuad& quad, Color tint);
  void BeginFrame(std::uint64_t frame);
  std::size_t Size() const { return entries_.size(); }
  std::size_t Bytes() const { return bytes_; }
  void Clear();

  static constexpr std::size_t kBudgetBytes = 16u << 20;

 private:
  // Everything a transform depends on, in whole pixels and quarter degrees, so the same look finds the same entry.
  struct Key {
    std::uintptr_t serial = 0;  // the picture's own number (pointers are reused once a texture is gone)
    int width = 0;
    int height = 0;
    int quarterDegrees = 0;
    int centerX = 0;  // from the quad's corner
    int centerY = 0;
    bool flipX = false;
    bool flipY = false;
    std::uint32_t rgb = 0xFFFFFF;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    int offsetX = 0;  // the kept picture's corner from the quad's corner
    int offsetY = 0;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsedFrame = 0;
  };

  std::uintptr_t SerialOf(SDL_Texture* texture);
  bool Make(SDL_Texture* texture, const Key& key, Entry& entry);
  void Shrink(std::size_t room);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_set<Key, KeyHash> askedOnce_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uintptr_t nextSerial_ = 1;
};
