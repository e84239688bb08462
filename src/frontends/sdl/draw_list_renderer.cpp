#include "frontends/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, FontLibrary& fonts)
    : renderer_(renderer), emoji_(renderer, fonts), text_(renderer, fonts, emoji_), sprites_(renderer, catalogue, emoji_) {}

void DrawListRenderer::Render(const DrawList& list) {
  ++frame_;
  emoji_.BeginFrame(frame_);
  text_.BeginFrame(frame_);
  sprites_.BeginFrame(frame_);

  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  letterbox_ = Letterbox::Fit(list.screenSize, width, height);

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(kBarColor.r), Channel(kBarColor.g), Channel(kBarColor.b), 255);
  SDL_RenderClear(renderer_);
  const Rect screen = letterbox_.ScreenRect();
  const SDL_Rect clip{static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)),
                      static_cast<int>(std::lround(screen.width)), static_cast<int>(std::lround(screen.height))};
  SDL_SetRenderDrawColor(renderer_, Channel(list.clearColor.r), Channel(list.clearColor.g), Channel(list.clearColor.b),
                         255);
  SDL_RenderFillRect(renderer_, &clip);
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  for (const DrawCommand& command : list.commands) {
    switch (command.kind) {
      case DrawKind::Sprite: sprites_.DrawSprite(command, letterbox_); break;
      case DrawKind::Box: sprites_.DrawBox(command, letterbox_); break;
      case DrawKind::Text: text_.Draw(command, letterbox_); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}
