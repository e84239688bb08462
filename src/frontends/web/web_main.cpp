// yamikin in a browser page: the game library driven by the page's animation frames, drawn on its canvas, with
// the page's pointer, visibility, audio and online state. The page (shell.html) loads the stored files into the
// data folder, takes the one-game-per-browser lock, then calls yk_start; everything else arrives through the
// yk_* functions below, all on the page's one thread.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "automation/game_state_dump.h"
#include "automation/script_runner.h"
#include "frontends/sdl/ad_sheet_overlay.h"
#include "frontends/sdl/local_store_sheet.h"
#include "frontends/web/canvas_renderer.h"
#include "frontends/web/canvas_calls.h"
#include "frontends/web/safe_area.h"
#include "frontends/web/web_audio.h"
#include "platform/canvas.h"
#include "platform/draw_list.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/sprite_catalogue.h"
#include "scenes/game_app.h"

extern "C" {
void yk_page_log(int level, const char* text);
void yk_page_first_frame(double milliseconds);
void yk_page_problem(const char* text);
int yk_audio_start();
void yk_audio_pause(int paused);
}

namespace {

// A frame that stalled (the tab was throttled, the phone slept) counts as this long at most.
constexpr double kLongestFrameSeconds = 1.0 / 3.0;
// Where the pointer goes when it leaves the page: far from every control, so hovering ends.
constexpr Vec2 kOffScreen{-100000.0f, -100000.0f};
// Frames the steady frame time is averaged over.
constexpr double kFrameTimeSmoothing = 0.05;

// The game's log on the page's console, each level as the console's own.
class ConsoleLogSink : public LogSink {
 public:
  void Write(const LogLine& line) override {
    yk_page_log(static_cast<int>(line.level), line.text.c_str());
  }
};

struct WebGame {
  std::optional<SpriteCatalogue> sprites;
  std::unique_ptr<GameApp> app;
  LocalServices* services = nullptr;
  std::unique_ptr<AdSheetOverlay> sheets;
  WebAudio* audio = nullptr;
  std::unique_ptr<CanvasRenderer> renderer;
  DrawList list;
  double lastFrameMs = 0.0;
  double startedMs = 0.0;
  double frameWorkMs = 0.0;  // smoothed time one frame's step and drawing take
  long frames = 0;
  bool pointerDown = false;
  bool quit = false;
  bool hidden = false;
  bool online = true;
  // The safe area's insets as the page measured them.
  SafeInsets insets;
  std::string dumpText;
  std::string pointText;
};

ConsoleLogSink consoleLog;
WebGame* game = nullptr;

// The safe area as the game sees it: what of the letterboxed screen the page's insets leave.
void UpdateSafeArea() {
  if (!game || !game->app) return;
  game->app->engine().screen().SetSafeArea(SafeAreaOf(game->renderer->letterbox(),
                                                      static_cast<float>(yk_canvas_width()),
                                                      static_cast<float>(yk_canvas_height()), game->insets));
}

EM_BOOL Frame(double nowMs, void*) {
  if (!game || game->quit) return EM_FALSE;
  const double began = emscripten_get_now();
  Engine& engine = game->app->engine();
  const double delta = game->lastFrameMs > 0.0 ? (nowMs - game->lastFrameMs) / 1000.0 : 0.0;
  game->lastFrameMs = nowMs;
  if (game->hidden) return EM_TRUE;
  game->services->device.SetNetworkReachable(game->online);
  engine.Step(std::min(std::max(delta, 0.0), kLongestFrameSeconds));
  engine.BuildDrawList(game->list);
  game->sheets->Append(game->list);
  game->renderer->Render(game->list);
  const double work = emscripten_get_now() - began;
  game->frameWorkMs = game->frames == 0 ? work : game->frameWorkMs + (work - game->frameWorkMs) * kFrameTimeSmoothing;
  if (game->frames == 0) {
    UpdateSafeArea();
    yk_page_first_frame(emscripten_get_now());
  }
  ++game->frames;
  return EM_TRUE;
}

Vec2 CanvasToLogical(float x, float y) { return game->renderer->letterbox().ToLogical({x, y}); }

}  // namespace

extern "C" {

// Builds the game on the data folder the page has filled and starts its frames. 0 when it runs; 1 when it could
// not start (the reason is on the console and on the page).
EMSCRIPTEN_KEEPALIVE int yk_start(const char* dataFolder, const char* assetFolder, double pageStartedMs) {
  Log::SetSink(&consoleLog);
  auto made = std::make_unique<WebGame>();
  made->startedMs = pageStartedMs;
  GameOptions options;
  options.dataFolder = dataFolder;
  options.assetDir = assetFolder;
  options.seed = static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) ^ 0x9E3779B97F4A7C15ull;
  options.reportWriteFailure = [](const std::string& problem) { yk_page_problem(problem.c_str()); };
  std::string error;
  made->sprites = SpriteCatalogue::Load((options.assetDir / "sprites.json").string(), error);
  if (!made->sprites) {
    Log::Error(error);
    yk_page_problem(error.c_str());
    return 1;
  }
  try {
    made->app = std::make_unique<GameApp>(options);
  } catch (const std::exception& e) {
    const std::string text = std::string("the game could not start: ") + e.what();
    Log::Error(text);
    yk_page_problem(text.c_str());
    return 1;
  }
  Engine& engine = made->app->engine();
  auto audio = std::make_unique<WebAudio>();
  made->audio = audio.get();
  engine.SetAudio(std::move(audio));
  // The local stand-ins for the outside services, as in the window: advertisements as sheets over the game, closed
  // by hand, and the test store's own purchase sheet.
  auto services = std::make_unique<LocalServices>(engine.deviceClock());
  services->UseDataFolder(engine.dataFolder());
  made->services = services.get();
  LocalPurchases& store = services->purchases;
  made->sheets = std::make_unique<AdSheetOverlay>(services->ads);
  engine.SetServices(std::move(services));
  LocalStoreSheet::Install(engine, store);
  const SpriteCatalogue* catalogue = &*made->sprites;
  engine.SetSpriteSizeLookup([catalogue](const std::string& name) { return catalogue->NaturalSize(name); });
  made->renderer = std::make_unique<CanvasRenderer>(*made->sprites);
  game = made.release();
  game->app->Start();
  emscripten_request_animation_frame_loop(Frame, nullptr);
  return 0;
}

// The page's pointer, in canvas pixels: 0 move, 1 down, 2 up, 3 left the page (or a touch ended: hover nothing).
EMSCRIPTEN_KEEPALIVE void yk_pointer(int kind, float x, float y) {
  if (!game || game->quit) return;
  Engine& engine = game->app->engine();
  PointerInput& pointer = engine.pointer();
  const Vec2 logical = CanvasToLogical(x, y);
  const Vec2 world = engine.ScreenToWorld(logical);
  switch (kind) {
    case 0:
      if (!game->sheets->TakePointer(nullptr)) pointer.QueueMove(world);
      break;
    case 1:
      if (game->sheets->TakePointer(&logical)) break;
      pointer.QueueMove(world);
      pointer.QueueDown(world);
      game->pointerDown = true;
      break;
    case 2:
      if (game->sheets->TakePointer(nullptr) || !game->pointerDown) break;
      pointer.QueueUp(world);
      game->pointerDown = false;
      break;
    default:
      if (game->pointerDown) {
        pointer.QueueUp(world);
        game->pointerDown = false;
      }
      pointer.QueueMove(kOffScreen);
      break;
  }
}

// The first touch: the page may sound from now on.
EMSCRIPTEN_KEEPALIVE void yk_unlock_audio() {
  if (!game) return;
  // Asked again on later touches while the browser has not let the context run yet.
  const int rate = yk_audio_start();
  if (rate > 0 && !game->audio->Unlocked()) game->audio->Unlock(rate);
}

// The page went to the background (hidden) or came back: the app's pause and resume.
EMSCRIPTEN_KEEPALIVE void yk_visibility(int hidden) {
  if (!game || game->quit) return;
  Engine& engine = game->app->engine();
  game->hidden = hidden != 0;
  if (game->hidden) {
    if (!engine.IsPaused()) engine.Pause();
    yk_audio_pause(1);
  } else {
    // The time away is not a frame: sales made meanwhile are settled by the game's resume.
    game->lastFrameMs = 0.0;
    game->renderer->Invalidate();
    if (engine.IsPaused()) engine.Resume();
    yk_audio_pause(0);
  }
}

EMSCRIPTEN_KEEPALIVE void yk_online(int online) {
  if (!game) return;
  game->online = online != 0;
  game->services->device.SetNetworkReachable(game->online);
}

EMSCRIPTEN_KEEPALIVE void yk_safe_insets(float left, float top, float right, float bottom) {
  if (!game) return;
  game->insets = {left, top, right, bottom};
  if (game->frames > 0) UpdateSafeArea();
}

// The canvas's pixels were dropped and given back blank (a restored context): drawn again whole.
EMSCRIPTEN_KEEPALIVE void yk_redraw() {
  if (game) game->renderer->Invalidate();
}

// The tab is closing: the app quits (every store written). 0 when a store could not be written.
EMSCRIPTEN_KEEPALIVE int yk_quit() {
  if (!game || game->quit) return 1;
  game->quit = true;
  return game->app->Quit() ? 1 : 0;
}

// The smoothed time a frame's step and drawing take, in milliseconds.
EMSCRIPTEN_KEEPALIVE double yk_frame_ms() { return game ? game->frameWorkMs : 0.0; }
EMSCRIPTEN_KEEPALIVE double yk_frames() { return game ? static_cast<double>(game->frames) : 0.0; }

// The same state the headless driver's dump prints (its part that needs no script), plus the game's own.
EMSCRIPTEN_KEEPALIVE const char* yk_dump() {
  if (!game || !game->app) return "{}";
  nlohmann::ordered_json j = ScriptRunner::StateJson(*game->app);
  if (auto state = GameStateDump::Read(game->app->engine().scenes())) j["game"] = std::move(*state);
  game->dumpText = j.dump();
  return game->dumpText.c_str();
}

// Where the centre of the object at `path` is on the canvas, in canvas pixels ("x y"), the point the headless
// driver's `press` touches; empty when there is no such object or it is not drawn. The page's test hook turns it
// into page coordinates, so a test taps the game's controls with real pointer events.
EMSCRIPTEN_KEEPALIVE const char* yk_point_of(const char* path) {
  if (!game || !game->app) return "";
  Engine& engine = game->app->engine();
  GameObject* object = engine.scenes().FindObject(path);
  game->pointText.clear();
  if (object == nullptr || !Canvas::Drawn(*object)) return "";
  const Vec2 canvas = game->renderer->letterbox().ToOutput(engine.WorldToScreen(object->WorldRect().center()));
  game->pointText = std::to_string(canvas.x) + " " + std::to_string(canvas.y);
  return game->pointText.c_str();
}

}  // extern "C"

int main() {
  // The page starts the game once its storage and lock are in hand; the runtime stays up meanwhile.
  emscripten_exit_with_live_runtime();
  return 0;
}
