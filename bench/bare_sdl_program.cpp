// The floor the game's window is measured against: a bare SDL program that opens a window like the game's, loads
// the same fonts (Noto Sans CJK JP regular and bold, Noto Color Emoji), draws one line of Japanese, a title and an
// emoji, and presents. Alone it exits after the first present, printing how long that took; with `--frames N` it
// shows that frame N times, sleeping between frames to the display's refresh (60 Hz when unknown) as the game's
// window does, then exits. Usage: bare_sdl_program [--frames N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_ttf.h>

#include "frontends/sdl/font_library.h"
#include "frontends/sdl/frame_pacer.h"

namespace {

struct Picture {
  SDL_Texture* texture = nullptr;
  SDL_Rect where{0, 0, 0, 0};
};

Picture Make(SDL_Renderer* renderer, SDL_Surface* surface, int x, int y) {
  Picture picture;
  if (surface == nullptr) return picture;
  picture.texture = SDL_CreateTextureFromSurface(renderer, surface);
  picture.where = SDL_Rect{x, y, surface->w, surface->h};
  SDL_FreeSurface(surface);
  return picture;
}

void Draw(SDL_Renderer* renderer, const Picture (&pictures)[3]) {
  SDL_SetRenderDrawColor(renderer, 42, 32, 84, 255);
  SDL_RenderClear(renderer);
  for (const Picture& picture : pictures) SDL_RenderCopy(renderer, picture.texture, nullptr, &picture.where);
}

}  // namespace

int main(int argc, char** argv) {
  const auto launched = std::chrono::steady_clock::now();
  long frames = 1;
  if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) frames = std::max(1L, std::strtol(argv[2], nullptr, 10));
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
  const Picture pictures[3] = {
      Make(renderer, TTF_RenderUTF8_Blended(bold, "闇金屋", SDL_Color{255, 212, 71, 255}), 220, 400),
      Make(renderer, TTF_RenderUTF8_Blended(regular, "取り立てて、並べて、売りさばけ！", SDL_Color{255, 255, 255, 255}),
           90, 620),
      Make(renderer, TTF_RenderUTF8_Blended(emoji, "🏮", SDL_Color{255, 255, 255, 255}), 300, 200)};
  Draw(renderer, pictures);
  SDL_RenderPresent(renderer);
  const double elapsed =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
  if (frames == 1) std::printf("first frame presented after %.1f ms (bare SDL)\n", elapsed);

  SDL_DisplayMode mode{};
  FramePacer pacer(FramePacer::PeriodFor(SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0));
  for (long frame = 1; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    Draw(renderer, pictures);
    const auto began = FramePacer::Clock::now();
    SDL_RenderPresent(renderer);
    pacer.SleepAfterPresent(began, FramePacer::Clock::now());
  }

  for (const Picture& picture : pictures) SDL_DestroyTexture(picture.texture);
  TTF_CloseFont(emoji);
  TTF_CloseFont(bold);
  TTF_CloseFont(regular);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
