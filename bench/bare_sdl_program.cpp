// The yardstick for the game's cold start: a bare SDL program that opens a window like the game's, loads the same
// fonts (Noto Sans CJK JP regular and bold, Noto Color Emoji), draws one line of Japanese and one emoji, and exits
// after the first present, printing how long that took.
#include <chrono>
#include <cstdio>

#include <SDL.h>
#include <SDL_ttf.h>

#include "frontends/sdl/font_library.h"

namespace {

void Blit(SDL_Renderer* renderer, SDL_Surface* surface, int x, int y) {
  if (surface == nullptr) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  const SDL_Rect where{x, y, surface->w, surface->h};
  SDL_RenderCopy(renderer, texture, nullptr, &where);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(surface);
}

}  // namespace

int main() {
  const auto launched = std::chrono::steady_clock::now();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  // Only the probing of the usual font folders is shared with the game, so both open the same files.
  const FontPaths paths = FontLibrary::Probe();
  TTF_Font* regular = TTF_OpenFontIndex(paths.regular.c_str(), 32, 0);
  TTF_Font* bold = TTF_OpenFontIndex(paths.bold.c_str(), 96, 0);
  TTF_Font* emoji = TTF_OpenFont(paths.emoji.c_str(), FontLibrary::kEmojiPixelSize);
  if (regular == nullptr || bold == nullptr || emoji == nullptr) {
    std::fprintf(stderr, "fonts: %s\n", TTF_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr && window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 42, 32, 84, 255);
  SDL_RenderClear(renderer);
  Blit(renderer, TTF_RenderUTF8_Blended(bold, "闇金屋", SDL_Color{255, 212, 71, 255}), 220, 400);
  Blit(renderer, TTF_RenderUTF8_Blended(regular, "取り立てて、並べて、売りさばけ！", SDL_Color{255, 255, 255, 255}), 90,
       620);
  Blit(renderer, TTF_RenderUTF8_Blended(emoji, "🏮", SDL_Color{255, 255, 255, 255}), 300, 200);
  SDL_RenderPresent(renderer);
  const double elapsed =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
  std::printf("first frame presented after %.1f ms (bare SDL)\n", elapsed);

  TTF_CloseFont(emoji);
  TTF_CloseFont(bold);
  TTF_CloseFont(regular);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
