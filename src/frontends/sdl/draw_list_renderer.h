#pragma once
#include <cstdint>

#include <SDL.h>

#include "frontends/sdl/emoji_cache.h"
#include "frontends/sdl/letterbox.h"
#include "frontends/sdl/quad_blitter.h"
#include "frontends/sdl/sprite_painter.h"
#include "frontends/sdl/text_painter.h"
#include "platform/draw_list.h"

class FontLibrary;
class SpriteCatalogue;

// Rasterises a frame's draw list onto an SDL renderer (a window's or a software one), letterboxed into whatever
// output size the renderer has. It draws what the list says and nothing more; it does not present.
class DrawListRenderer {
 public:
  // The colour of the bars around the portrait screen.
  static constexpr Color kBarColor{0.16f, 0.11f, 0.09f, 1.0f};

  DrawListRenderer(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, FontLibrary& fonts);

  // Commands wholly outside the screen or their clip are skipped: nothing is prepared or blitted for them.
  void Render(const DrawList& list);
  const Letterbox& CurrentLetterbox() const { return letterbox_; }
  // How many of the last frame's commands were drawn (the rest lay out of sight).
  std::size_t DrawnLastFrame() const { return drawn_; }

  EmojiCache& emoji() { return emoji_; }
  TextPainter& text() { return text_; }
  SpritePainter& sprites() { return sprites_; }

  std::size_t CachedTextures() const {
    return emoji_.Size() + text_.CachedRuns() + sprites_.CachedShapes() + blitter_.transforms().Size();
  }
  const QuadBlitter& blitter() const { return blitter_; }

 private:
  SDL_Renderer* renderer_;
  QuadBlitter blitter_;  // before the painters, which draw through it
  EmojiCache emoji_;
  TextPainter text_;
  SpritePainter sprites_;
  Letterbox letterbox_;
  std::uint64_t frame_ = 0;
  std::size_t drawn_ = 0;
};
