#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "frontends/sdl/letterbox.h"
#include "frontends/sdl/text_layout.h"
#include "frontends/sdl/text_run_style.h"
#include "frontends/sdl/texture_cache.h"
#include "platform/draw_list.h"

class EmojiCache;
class QuadBlitter;
class TextAhead;
class FontLibrary;

// Draws text commands: lays them out (cached per text, size and box), renders each text run once at the pixel size
// it is shown, in its colours with its outline beneath (cached), and draws emoji runs from the emoji cache. Only the
// text's alpha is applied at draw time, so a fade costs no new texture.
class TextPainter {
 public:
  // Line advance in ems (before the command's line spacing): compact, as Japanese game text wants.
  static constexpr float kLineAdvance = 1.3f;
  // Emoji height in ems: a touch larger than kana, as emoji pictures leave a margin.
  static constexpr float kEmojiHeight = 1.15f;

  TextPainter(SDL_Renderer* renderer, FontLibrary& fonts, EmojiCache& emoji, QuadBlitter& blitter)
      : renderer_(renderer), fonts_(fonts), emoji_(emoji), blitter_(blitter) {}

  // Draws the text unless all of its lines lie outside `visible` (output pixels); false when nothing was drawn.
  bool Draw(const DrawCommand& command, const Letterbox& letterbox, const SDL_Rect& visible);
  void BeginFrame(std::uint64_t frame);
  // Layouts and runs a cache miss asks for before measuring or rendering them here (cache, then these, then the
  // fonts); nullptr stops that. They must outlive their use.
  void UsePrefetch(TextAhead* ahead) { ahead_ = ahead; }
  std::size_t CachedRuns() const { return runs_.Size(); }
  std::size_t CachedLayouts() const { return layouts_.size(); }

 private:
  struct CachedLayout {
    std::string text;
    TextLayoutResult layout;
    int ascent = -1;
    std::uint64_t lastUsedFrame = 0;
  };

  static std::uint64_t LayoutKey(const DrawCommand& command, int pixelSize, float maxWidth);
  // The command's layout and the face's ascent at its size (-1: the face cannot take the size).
  const TextLayoutResult& LayoutFor(const DrawCommand& command, int pixelSize, float maxWidth, int& ascent);
  // The fonts are asked for only when something must be measured or rendered: a steady frame leaves them alone.
  const TextureCache::Entry* RunTexture(std::string_view text, const TextRunStyle& style);
  float EmojiWidth(std::string_view cluster, float emojiHeight);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  TextAhead* ahead_ = nullptr;
  EmojiCache& emoji_;
  QuadBlitter& blitter_;
  TextureCache runs_;
  std::unordered_map<std::uint64_t, CachedLayout> layouts_;
  std::uint64_t frame_ = 0;
  std::string scratch_;
};
