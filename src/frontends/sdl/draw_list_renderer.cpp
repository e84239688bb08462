/*
 * Turns a draw list into SDL calls. Each frame it hands the caches and painters the new frame
 * number, fits the list's screen into the output, paints the bars and background, then walks the
 * commands in order. A command is narrowed to its visible rectangle, dropped if nothing can show,
 * and otherwise passed to the sprite or text painter under that clip.
 */
#include "frontends/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Whole output pixels, edges rounded as the screen's own clip is.
SDL_Rect PixelRect(const Rect& r) {
  // Edges are rounded, not the size, so rectangles sharing an edge still meet. For x = 10.4 and
  // width 10.2 the edges become 10 and 21, giving width 11 where rounding the width alone would
  // give 10.
  const int x0 = static_cast<int>(std::lround(r.x));
  const int y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.xMax()));
  const int y1 = static_cast<int>(std::lround(r.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Overlaps(const Rect& a, const SDL_Rect& b) {
  // Strict comparisons: rectangles that merely touch do not overlap.
  return a.x < static_cast<float>(b.x + b.w) && a.xMax() > static_cast<float>(b.x) &&
         a.y < static_cast<float>(b.y + b.h) && a.yMax() > static_cast<float>(b.y);
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  // No overlap becomes a rectangle of zero size, which Render skips.
  if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) return {a.x, a.y, 0, 0};
  return out;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, FontLibrary& fonts)
    : renderer_(renderer),
      blitter_(renderer),
      emoji_(renderer, fonts),
      text_(renderer, fonts, emoji_, blitter_),
      sprites_(renderer, catalogue, emoji_, blitter_) {}

void DrawListRenderer::Render(const DrawList& list) {
  // Advanced before the BeginFrame calls so that all four receive the same number.
  ++frame_;
  emoji_.BeginFrame(frame_);
  text_.BeginFrame(frame_);
  sprites_.BeginFrame(frame_);
  blitter_.BeginFrame(frame_);

  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  letterbox_ = Letterbox::Fit(list.screenSize, width, height);

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(kBarColor.r), Channel(kBarColor.g), Channel(kBarColor.b), 255);
  // The whole output takes the bar colour first; filling the fitted screen over it leaves the bars
  // on either side.
  SDL_RenderClear(renderer_);
  const SDL_Rect clip = PixelRect(letterbox_.ScreenRect());
  SDL_SetRenderDrawColor(renderer_, Channel(list.clearColor.r), Channel(list.clearColor.g), Channel(list.clearColor.b),
                         255);
  SDL_RenderFillRect(renderer_, &clip);
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  drawn_ = 0;
  SDL_Rect current = clip;
  for (const DrawCommand& command : list.commands) {
    // Starts from the full screen each time, so one command's clip does not carry over to the
    // next.
    SDL_Rect visible = clip;
    if (command.clipped) {
      const Vec2 from = letterbox_.ToOutput(command.clip.min());
      const Vec2 to = letterbox_.ToOutput(command.clip.max());
      visible = Intersection(clip, PixelRect({from.x, from.y, to.x - from.x, to.y - from.y}));
    }
    if (visible.w <= 0 || visible.h <= 0) continue;
    if (command.kind != DrawKind::Text &&
        !Overlaps(CommandPlacement(command, letterbox_).OutputBounds({0, 0, command.rect.width, command.rect.height}),
                  visible)) {
      continue;
    }
    // `current` mirrors the clip set on the renderer, so a run of commands with the same clip sets
    // it once.
    if (!SDL_RectEquals(&visible, &current)) {
      SDL_RenderSetClipRect(renderer_, &visible);
      current = visible;
    }
    switch (command.kind) {
      case DrawKind::Sprite: sprites_.DrawSprite(command, letterbox_); break;
      case DrawKind::Box: sprites_.DrawBox(command, letterbox_); break;
      case DrawKind::Text:
        // Text may overflow its box, so only its laid-out lines tell whether it shows.
        if (!text_.Draw(command, letterbox_, visible)) continue;
        break;
    }
    ++drawn_;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}
