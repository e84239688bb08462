// Counts the heap allocations of steady frames: the game's step and the front end's frame (the draw list walk,
// drawing and presenting), each on its own, for the title and the gallery on SDL's dummy video driver with the
// software renderer. C++ allocations are counted by replacing operator new, SDL's own (and SDL_ttf's) through
// SDL_SetMemoryFunctions. Usage: steady_frame_allocations [FRAMES] (default 100).
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include <SDL.h>

#include "frontends/sdl/font_library.h"
#include "frontends/sdl/sdl_window_host.h"
#include "platform/sprite_catalogue.h"
#include "scenes/game_app.h"

namespace {

std::atomic<long> cppAllocations{0};
std::atomic<long> sdlAllocations{0};

void* CountedMalloc(std::size_t size) {
  ++sdlAllocations;
  return std::malloc(size);
}
void* CountedCalloc(std::size_t count, std::size_t size) {
  ++sdlAllocations;
  return std::calloc(count, size);
}
void* CountedRealloc(void* memory, std::size_t size) {
  ++sdlAllocations;
  return std::realloc(memory, size);
}

struct Counts {
  long cpp = 0;
  long sdl = 0;
};

Counts Now() { return {cppAllocations.load(), sdlAllocations.load()}; }

void Add(Counts& total, const Counts& before) {
  const Counts now = Now();
  total.cpp += now.cpp - before.cpp;
  total.sdl += now.sdl - before.sdl;
}

bool Measure(const char* sceneName, long frames, const SpriteCatalogue& sprites, FontLibrary& fonts) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("yamikin-allocations-" + std::to_string(SDL_GetTicks64()));
  GameOptions options;
  options.dataFolder = data;
  GameApp app(options);
  app.Start(sceneName);
  Engine& engine = app.engine();
  const SpriteCatalogue* catalogue = &sprites;
  engine.SetSpriteSizeLookup([catalogue](const std::string& name) { return catalogue->NaturalSize(name); });
  SdlWindowHost host(sprites, fonts);
  WindowSettings settings;
  settings.width = 720;
  settings.height = 1280;
  std::string error;
  if (!host.Open(settings, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  constexpr double kFrameSeconds = 1.0 / 60.0;
  const auto frame = [&](Counts* step, Counts* draw) {
    Counts before = Now();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) host.HandleEvent(event, engine);
    engine.Step(kFrameSeconds);
    if (step != nullptr) Add(*step, before);
    before = Now();
    host.DrawAndPresent(engine);
    if (draw != nullptr) Add(*draw, before);
  };
  // Warm up: every texture made, every cache and list grown to its steady size.
  for (int i = 0; i < 120; ++i) frame(nullptr, nullptr);
  Counts step;
  Counts draw;
  for (long i = 0; i < frames; ++i) frame(&step, &draw);
  std::printf("%-8s %ld steady frames: game step %ld allocations (+%ld inside SDL), draw list walk, drawing and "
              "presenting %ld (+%ld inside SDL)\n",
              sceneName, frames, step.cpp, step.sdl, draw.cpp, draw.sdl);
  app.Quit();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return true;
}

}  // namespace

void* operator new(std::size_t size) {
  ++cppAllocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++cppAllocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100;
  SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, std::free);
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  std::string error;
  const auto sprites = SpriteCatalogue::Load((std::filesystem::path(YAMIKIN_DEFAULT_ASSET_DIR) / "sprites.json").string(), error);
  FontLibrary fonts;
  if (!sprites || !fonts.Open(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const bool ok = Measure("Title", frames, *sprites, fonts) && Measure("Gallery", frames, *sprites, fonts);
  SDL_Quit();
  return ok ? 0 : 1;
}
