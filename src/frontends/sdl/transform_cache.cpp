/*
 * Keeps turned, flipped, scaled and tinted copies of textures, so that a repeated transform
 * becomes a plain copy. Draw reduces the quad to a whole-number key; an unknown key is only noted
 * the first time and rendered by Make the next. False from Draw means nothing was drawn.
 * BeginFrame supplies the frame number that ages entries, and bytes_ must equal the summed size of
 * the kept pictures, since Shrink holds it against the budget.
 */
#include "frontends/sdl/transform_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontends/sdl/text_run_style.h"

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The running seed is shifted into each step, so the order of the fields counts: swapped values
// generally hash differently.
std::size_t Mix(std::size_t seed, std::uint64_t value) {
  return seed ^ (static_cast<std::size_t>(value) + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

std::size_t TransformCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = Mix(0, k.serial);
  h = Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.width)) << 32) |
                 static_cast<std::uint32_t>(k.height));
  h = Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.quarterDegrees)) << 32) | k.rgb);
  // A centre may be negative; going through 32 bits first stops its sign from filling the half
  // that holds the other value.
  h = Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.centerX)) << 32) |
                 static_cast<std::uint32_t>(k.centerY));
  return Mix(h, (k.flipX ? 1u : 0u) | (k.flipY ? 2u : 0u));
}

std::uintptr_t TransformCache::SerialOf(SDL_Texture* texture) {
  // The number lives in the texture's user data, where 0 means none given yet. A later texture at
  // the same address starts without one, so it cannot match entries made from its predecessor.
  // Other code must leave that user data alone.
  auto serial = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
  if (serial == 0) {
    serial = nextSerial_++;
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(serial));
  }
  return serial;
}

bool TransformCache::Draw(SDL_Texture* texture, const PlacedQuad& quad, Color tint) {
  // Positions, sizes and the turning centre in whole pixels, cut as the renderer itself cuts them when it draws a
  // picture directly, so the kept transform lands on the same pixels.
  const int x = static_cast<int>(quad.x);
  const int y = static_cast<int>(quad.y);
  Key key;
  key.width = static_cast<int>(quad.width);
  key.height = static_cast<int>(quad.height);
  // Nothing to show counts as drawn, and no serial is used up.
  if (key.width <= 0 || key.height <= 0) return true;
  key.serial = SerialOf(texture);
  float degrees = std::fmod(quad.angle, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  // Steps of a quarter degree, 0 to 1439: -90 becomes 270 and then 1080, while 359.9 rounds up to
  // 1440 and wraps to 0, sharing the upright picture.
  key.quarterDegrees = static_cast<int>(std::lround(degrees * 4.0f)) % 1440;
  key.centerX = static_cast<int>(quad.centerX);
  key.centerY = static_cast<int>(quad.centerY);
  key.flipX = quad.flipX;
  key.flipY = quad.flipY;
  key.rgb = TextRunStyle::Rgb(tint);

  auto found = entries_.find(key);
  if (found == entries_.end()) {
    // The first time only noted: a transform seen once may never come again.
    if (askedOnce_.insert(key).second) return false;
    Entry entry;
    // Make may evict other entries, so the iterator is taken afresh from emplace afterwards. On
    // failure the key stays noted, and the next request tries again.
    if (!Make(texture, key, entry)) return false;
    found = entries_.emplace(key, entry).first;
  }
  Entry& entry = found->second;
  entry.lastUsedFrame = frame_;
  // Alpha is not part of the key: it is set on each draw, so a fade reuses one picture.
  SDL_SetTextureAlphaMod(entry.texture, Channel(tint.a));
  const SDL_Rect where{x + entry.offsetX, y + entry.offsetY, entry.width, entry.height};
  SDL_RenderCopy(renderer_, entry.texture, nullptr, &where);
  return true;
}

bool TransformCache::Make(SDL_Texture* texture, const Key& key, Entry& entry) {
  // The turned quad's bounds, around its corner (the rounded quad position).
  const auto cx = static_cast<float>(key.centerX);
  const auto cy = static_cast<float>(key.centerY);
  const float radians = static_cast<float>(key.quarterDegrees) / 4.0f * 3.14159265f / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  float minX = 1e9f;
  float minY = 1e9f;
  float maxX = -1e9f;
  float maxY = -1e9f;
  // The four corners are turned about the centre, and their extremes bound the picture relative to
  // the quad's own corner.
  for (const float px : {0.0f, static_cast<float>(key.width)}) {
    for (const float py : {0.0f, static_cast<float>(key.height)}) {
      const float dx = px - cx;
      const float dy = py - cy;
      const float rx = cx + dx * c - dy * s;
      const float ry = cy + dx * s + dy * c;
      minX = std::min(minX, rx);
      minY = std::min(minY, ry);
      maxX = std::max(maxX, rx);
      maxY = std::max(maxY, ry);
    }
  }
  // A pixel to spare each side: the renderer rounds its own bounds of a turned picture.
  entry.offsetX = static_cast<int>(std::floor(minX)) - 1;
  entry.offsetY = static_cast<int>(std::floor(minY)) - 1;
  // For an unturned 100 by 50 quad centred at (50, 25) the offsets are -1 and the picture is 102
  // by 52.
  entry.width = static_cast<int>(std::ceil(maxX)) + 1 - entry.offsetX;
  entry.height = static_cast<int>(std::ceil(maxY)) + 1 - entry.offsetY;
  const std::size_t bytes = static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4u;
  // One picture may take at most a quarter of the budget, so a single huge transform cannot push
  // out everything else. Refusing it before Shrink leaves the other entries in place.
  if (entry.width <= 0 || entry.height <= 0 || bytes > kBudgetBytes / 4) return false;
  Shrink(bytes);
  entry.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, entry.width, entry.height);
  if (entry.texture == nullptr) return false;

  // Drawn once by the renderer itself into the kept picture, replacing rather than blending, so it holds the
  // picture's own colours and coverage; the clip, colours and modes in use are put back afterwards.
  SDL_Rect clip{0, 0, 0, 0};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  SDL_BlendMode drawMode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer_, &drawMode);
  SDL_BlendMode textureMode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &textureMode);
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);

  SDL_SetRenderTarget(renderer_, entry.texture);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                         static_cast<Uint8>(key.rgb));
  SDL_SetTextureAlphaMod(texture, 255);
  // Shifted by the negated offsets, so the turned quad's leftmost and topmost edges land inside
  // the picture. Draw adds the same offsets back when it places the copy.
  const SDL_FRect destination{static_cast<float>(-entry.offsetX), static_cast<float>(-entry.offsetY),
                              static_cast<float>(key.width), static_cast<float>(key.height)};
  const SDL_FPoint center{cx, cy};
  const int flip = (key.flipX ? SDL_FLIP_HORIZONTAL : 0) | (key.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &destination, static_cast<double>(key.quarterDegrees) / 4.0, &center,
                    static_cast<SDL_RendererFlip>(flip));

  SDL_SetRenderTarget(renderer_, previousTarget);
  SDL_SetTextureBlendMode(texture, textureMode);
  SDL_SetRenderDrawBlendMode(renderer_, drawMode);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  // Counted only once the picture exists. Shrink and the sweep subtract the same width * height *
  // 4, so the three sums must stay alike.
  bytes_ += bytes;
  return true;
}

void TransformCache::Shrink(std::size_t room) {
  if (bytes_ + room <= kBudgetBytes) return;
  // Oldest first, never what this frame has drawn.
  std::vector<std::pair<std::uint64_t, Key>> byAge;
  byAge.reserve(entries_.size());
  // Keys are copied, because erasing an entry would leave a reference into the map dangling.
  for (const auto& [key, entry] : entries_) byAge.emplace_back(entry.lastUsedFrame, key);
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, key] : byAge) {
    // The list is sorted, so the first entry used this frame ends the search. The total can
    // therefore exceed the budget when the current frame alone needs that much.
    if (bytes_ + room <= kBudgetBytes || used >= frame_) break;
    const auto found = entries_.find(key);
    bytes_ -= static_cast<std::size_t>(found->second.width) * static_cast<std::size_t>(found->second.height) * 4u;
    SDL_DestroyTexture(found->second.texture);
    entries_.erase(found);
  }
}

void TransformCache::BeginFrame(std::uint64_t frame) {
  frame_ = frame;
  constexpr std::uint64_t kSweepEvery = 240;
  constexpr std::uint64_t kKeepFor = 600;
  if (frame % kSweepEvery != 0) return;
  // Keeps the set from growing with every angle of an animation. A transform must be asked for
  // twice between sweeps to be kept.
  askedOnce_.clear();
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Exactly 600 frames unused still stays; the subtraction is unsigned, so a frame number that
    // went backwards would make entries look ancient and drop them.
    if (frame_ - it->second.lastUsedFrame > kKeepFor) {
      bytes_ -= static_cast<std::size_t>(it->second.width) * static_cast<std::size_t>(it->second.height) * 4u;
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TransformCache::Clear() {
  // Entries are stored only after Make succeeds, so each has a texture to destroy.
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
  askedOnce_.clear();
  bytes_ = 0;
}
