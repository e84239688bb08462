// Counts the heap allocations of steady frames: the game's step and the front end's frame (the draw list walk,
// drawing and presenting), each on its own, on SDL's dummy video driver with the software renderer: the title, the
// gallery, and the game scene of a player past the tutorial in the market (its six mats of goods, shoppers coming
// and buying), with the shop's tab open, and with the offline sales' announcement open over the market.
// C++ allocations are counted by replacing operator new, SDL's own (and SDL_ttf's) through SDL_SetMemoryFunctions.
// Usage: steady_frame_allocations [FRAMES] (default 100).
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <SDL.h>
#include <execinfo.h>

#include "frontends/sdl/font_library.h"
#include "frontends/sdl/sdl_window_host.h"
#include "market/sale_box_item_data.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/sprite_catalogue.h"
#include "scenes/game_app.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "state/saved_date_time.h"

namespace {

std::atomic<long> cppAllocations{0};
std::atomic<long> sdlAllocations{0};
// With YAMIKIN_ALLOCATION_TRACE set, every C++ allocation of a measured frame prints where it came from (module and
// offset, for addr2line), to find what allocates.
bool traceWanted = false;
std::atomic<bool> tracing{false};
thread_local bool inTrace = false;

void Trace() {
  if (!tracing.load() || inTrace) return;
  inTrace = true;
  void* frames[24];
  const int depth = backtrace(frames, 24);
  std::fputs("-- allocation\n", stderr);
  backtrace_symbols_fd(frames, depth, 2);
  inTrace = false;
}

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

class DroppedLog : public LogSink {
 public:
  void Write(const LogLine&) override {}
};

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

// What is measured: a scene, the stores as a player left them before it starts, and what the player does once it
// runs (before the warm-up), false when that did not bring the game where the case measures it.
struct Case {
  const char* label;
  const char* sceneName;
  std::function<void()> seed;
  std::function<bool(Engine&)> arrange;
};

// A player past the tutorial who left six mats of goods (far more than a run sells).
void SeedMarket() {
  SaveStore::SetInt("tutrialNum", 4);
  SaveStore::SetInt("saleBoxNum", 6);
  std::vector<SaleBoxItemData> mats;
  for (int i = 0; i < 6; ++i) mats.emplace_back(i * 5, 100000);
  SaveFile::SetList("saleBoxItemDatas", mats);
  SaveFile::Save();
}

// A tap at the middle of the object, as a player's finger gives it: the pointer goes down and up there, and the next
// frame hands it to whatever control is on top (a button, a toggle of the tab bar).
bool Tap(Engine& engine, const char* path) {
  const GameObject* object = engine.scenes().FindObject(path);
  if (object == nullptr || !Canvas::Drawn(*object)) {
    std::fprintf(stderr, "%s is not shown\n", path);
    return false;
  }
  const Vec2 point = object->WorldRect().center();
  engine.pointer().QueueMove(point);
  engine.pointer().QueueDown(point);
  engine.pointer().QueueUp(point);
  return true;
}

bool Measure(const Case& c, long frames, const SpriteCatalogue& sprites, FontLibrary& fonts) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("yamikin-allocations-" + std::to_string(SDL_GetTicks64()));
  GameOptions options;
  options.dataFolder = data;
  options.clockStart = SavedDateTime::FromText("2026/01/01 09:00:00", DateTime());
  GameApp app(options);
  if (c.seed) c.seed();
  app.Start(c.sceneName);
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
  engine.Step(kFrameSeconds);
  if (c.arrange && !c.arrange(engine)) {
    std::fprintf(stderr, "%s: the case does not reach what it measures\n", c.label);
    app.Quit();
    return false;
  }
  // Warm up: every texture made, every cache and list grown to its steady size.
  for (int i = 0; i < 120; ++i) frame(nullptr, nullptr);
  Counts step;
  Counts draw;
  tracing = traceWanted;
  // Frames whose game step allocated at all: in the market, those a shopper arrives or buys in.
  long allocatingSteps = 0;
  for (long i = 0; i < frames; ++i) {
    const long before = step.cpp + step.sdl;
    frame(&step, &draw);
    if (step.cpp + step.sdl != before) ++allocatingSteps;
  }
  tracing = false;
  std::printf("%-12s %ld steady frames: game step %ld allocations (+%ld inside SDL) in %ld frames, draw list walk, "
              "drawing and presenting %ld (+%ld inside SDL)\n",
              c.label, frames, step.cpp, step.sdl, allocatingSteps, draw.cpp, draw.sdl);
  app.Quit();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return true;
}

}  // namespace

// The save file's JSON templates, inlined here, see a delete of ours freeing what a new of ours took from malloc
// and cannot tell the two are a pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  ++cppAllocations;
  Trace();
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
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100;
  traceWanted = std::getenv("YAMIKIN_ALLOCATION_TRACE") != nullptr;
  // The game's log lines are not what is measured here.
  DroppedLog dropped;
  const ScopedLogSink quiet(dropped);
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
  const Case cases[] = {
      {"Title", "Title", nullptr, nullptr},
      {"Gallery", "Gallery", nullptr, nullptr},
      {"Market", "Main", SeedMarket, nullptr},
      {"Shop", "Main", SeedMarket,
       [](Engine& engine) {
         if (!Tap(engine, "Main/Canvas/SafeArea/Tabs/Shop")) return false;
         engine.Step(1.0 / 60.0);
         const GameObject* shop = engine.scenes().FindObject("Main/Canvas/SafeArea/Screens/Shop");
         if (shop != nullptr && shop->activeInHierarchy()) return true;
         std::fprintf(stderr, "the shop is not in view\n");
         return false;
       }},
      // An hour away: the offline sales' announcement opens over the market as the scene starts.
      {"Announcement", "Main",
       [] {
         SeedMarket();
         SaveStore::SetString("lastOnAppTime", SavedDateTime::ToText(SavedDateTime::FromText(
                                                   "2026/01/01 08:00:00", DateTime())));
       },
       [](Engine& engine) {
         const GameObject* dialog = engine.scenes().FindObject("Main/Canvas/SafeArea/Dialogs/SaleDialog");
         if (dialog != nullptr && dialog->activeSelf()) return true;
         std::fprintf(stderr, "the sales announcement is not open\n");
         return false;
       }},
  };
  bool ok = true;
  for (const Case& c : cases) ok = ok && Measure(c, frames, *sprites, fonts);
  SDL_Quit();
  return ok ? 0 : 1;
}
