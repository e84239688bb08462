// yamikin: the game in a window. `--screenshot FILE.png` takes a picture of a scene (or of a headless script's end
// state) without any display; `--first-frame-exit`, `--bench-frames N` and `--frames N` measure start-up, the steady
// frame and what the paced loop costs, on the title or, with `--script FILE`, where a headless script left the game.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "frontends/sdl/font_library.h"
#include "frontends/sdl/local_store_sheet.h"
#include "frontends/sdl/scene_capture.h"
#include "frontends/sdl/sdl_game_audio.h"
#include "frontends/sdl/ad_sheet_overlay.h"
#include "frontends/sdl/sdl_window_host.h"
#include "frontends/sdl/system_network.h"
#include "frontends/sdl/worker_pool.h"
#include "automation/script_runner.h"
#include "platform/local_services.h"
#include "platform/sprite_catalogue.h"
#include "scenes/game_app.h"
#include "scenes/title_scene.h"

namespace {

constexpr const char* kGallerySceneName = "Gallery";

struct CommandLine {
  GameOptions game;
  std::string now;
  std::string window;
  bool gallery = false;
  std::string screenshot;
  std::string scene;
  std::string script;
  bool firstFrameExit = false;
  bool offline = false;
  long benchFrames = 0;
  long frames = 0;
};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// "720x1280" → 720, 1280.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width <= 0 || height <= 0) {
    return std::nullopt;
  }
  return std::make_pair(width, height);
}

// `path` as the player can type it where they stand: relative to the working folder when it lies below it. A program
// is never left a bare name, which the shell would look up on PATH instead.
std::string AsTyped(const std::filesystem::path& path, bool program) {
  std::error_code failed;
  const std::filesystem::path here = std::filesystem::current_path(failed);
  const std::filesystem::path relative = failed ? std::filesystem::path() : path.lexically_relative(here);
  if (relative.empty() || *relative.begin() == "..") return path.string();
  return (program ? "./" : "") + relative.string();
}

void PrintNoDisplay(const char* reason) {
  // The hint names the programs of this very build, so it runs as printed.
  std::filesystem::path binaries;
  if (char* base = SDL_GetBasePath(); base != nullptr) {
    binaries = base;
    SDL_free(base);
  }
  const std::filesystem::path buildRoot = (binaries / "../../..").lexically_normal();
  const std::filesystem::path example =
      (std::filesystem::path(YAMIKIN_DEFAULT_ASSET_DIR) / "../docs/examples/first-start.txt").lexically_normal();
  const std::filesystem::path headless = buildRoot / "yamikin-headless";
  std::error_code failed;
  const bool headlessBuilt = std::filesystem::exists(headless, failed);
  std::cerr << "yamikin: no display is available, so the game cannot open its window (" << reason << ").\n"
            << "Without a display the game runs through the headless driver (see docs/automation.md), e.g.\n  ";
  if (!headlessBuilt) std::cerr << "cmake --build " << AsTyped(buildRoot, false) << " --target yamikin-headless && ";
  std::cerr << AsTyped(headless, true) << " --data-dir /tmp/yamikin " << AsTyped(example, false) << "\n"
            << "and pictures need no display either:\n"
            << "  " << AsTyped(binaries / "yamikin", true) << " --screenshot title.png\n";
}

// Linux desktops announce their display in the environment. Without one, SDL would try each video driver in turn and
// the Wayland one prints its own complaint about XDG_RUNTIME_DIR before giving up; asking first keeps that quiet. A
// driver asked for by name (SDL_VIDEODRIVER: tests, benchmarks, a console) is left to SDL.
const char* MissingDisplay() {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return nullptr;
  return "neither DISPLAY nor WAYLAND_DISPLAY is set";
#else
  return nullptr;
#endif
}

// SDL falls back to drawing off screen when it finds no display. That is only wanted when asked for
// (SDL_VIDEODRIVER=dummy or offscreen: tests and benchmarks); otherwise nobody would see the window.
bool OnRealDisplay() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked != '\0') return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver != nullptr ? driver : "";
  return name != "offscreen" && name != "dummy";
}

std::optional<SpriteCatalogue> LoadSprites(const GameOptions& options) {
  std::string error;
  auto catalogue = SpriteCatalogue::Load((options.assetDir / "sprites.json").string(), error);
  if (!catalogue) std::cerr << "error: " << error << "\n";
  return catalogue;
}

int TakeScreenshot(const CommandLine& line, int width, int height) {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  const auto sprites = LoadSprites(line.game);
  if (!sprites) return 1;
  FontLibrary fonts;
  std::string error;
  if (!fonts.Open(error)) {
    std::cerr << "error: " << error << "\n";
    return 1;
  }
  CaptureRequest request;
  request.scene = line.gallery ? kGallerySceneName : line.scene;
  request.scriptPath = line.script;
  SceneCapture capture(*sprites, fonts);
  if (!capture.Prepare(line.game, request, std::cout, std::cerr, error) ||
      !capture.SavePng(line.screenshot, width, height, error)) {
    std::cerr << "error: " << error << "\n";
    return 1;
  }
  std::cout << "wrote " << line.screenshot << " (" << width << "x" << height << ")\n";
  return 0;
}

int PlayInWindow(const CommandLine& line, int width, int height, Clock::time_point launched) {
  // The fonts open and the sprites are read on the start-up pool while this thread starts SDL and builds the game;
  // the first frame is then stepped and its pictures and lettering prepared on the pool while this thread opens the
  // window. With two cores or fewer the pool has no workers and all of it happens here, in that order.
  // The pool's threads end once the first frame is on screen.
  auto pool = std::make_unique<WorkerPool>(WorkerPool::WorkersFor(WorkerPool::AvailableCores()));
  FontLibrary fonts;
  fonts.OpenInBackground(FontLibrary::Probe(), *pool);
  std::optional<SpriteCatalogue> sprites;
  std::future<void> spritesRead = pool->Submit([&sprites, &line] { sprites = LoadSprites(line.game); });
  const char* noDisplay = nullptr;
  std::string sdlError;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    sdlError = SDL_GetError();
    noDisplay = sdlError.c_str();
  } else if (!OnRealDisplay()) {
    noDisplay = "SDL found only its off-screen video driver";
  }
  if (noDisplay != nullptr) {
    spritesRead.wait();
    std::string ignored;
    fonts.Join(ignored);
    PrintNoDisplay(noDisplay);
    return 1;
  }
  WindowSettings settings;
  settings.width = width;
  settings.height = height;
  if (line.benchFrames > 0) {
    // Frames as fast as they come, to measure one.
    settings.vsync = false;
    settings.paced = false;
  }
  // Video is up, so the display is known: the output scale the window will most likely have.
  const float scale = SdlWindowHost::ExpectedScale(settings);

  // With a script the game is the script runner's: it starts the app, plays the script as the headless driver
  // does, and the window opens on the state it left (a fever in full swing for the benchmarks).
  std::unique_ptr<ScriptRunner> runner;
  std::unique_ptr<GameApp> ownApp;
  std::string error;
  if (line.script.empty()) {
    try {
      ownApp = std::make_unique<GameApp>(line.game);
    } catch (const std::exception& e) {
      error = std::string("the game could not start: ") + e.what();
    }
  }
  spritesRead.wait();
  std::string fontError;
  if (!sprites || (line.script.empty() && !ownApp)) {
    fonts.Join(fontError);
    if (!error.empty()) std::cerr << "error: " << error << "\n";
    return 1;
  }
  const SpriteCatalogue* catalogue = &*sprites;
  GameApp* app = ownApp.get();
  if (!line.script.empty()) {
    runner = std::make_unique<ScriptRunner>(line.game, std::cout, std::cerr,
                                            line.gallery ? kGallerySceneName : TitleScene::Name);
    runner->SetAppSetup([catalogue](GameApp& scripted) {
      scripted.engine().SetSpriteSizeLookup([catalogue](const std::string& name) { return catalogue->NaturalSize(name); });
      scripted.engine().screen().SetSafeArea({0.0f, 0.0f, Screen::LogicalSize.x, Screen::LogicalSize.y});
    });
    const int status = runner->RunFile(line.script);
    app = runner->app();
    if (status != 0 || app == nullptr) {
      fonts.Join(fontError);
      std::cerr << "error: the script \"" << line.script << "\" did not leave a running game"
                << (status != 0 ? " (exit code " + std::to_string(status) + ")" : std::string()) << "\n";
      return status != 0 ? status : 1;
    }
  }
  // The script runner's app quits through the runner, which holds it.
  const auto quit = [&runner, app] { return runner ? runner->QuitApp() : app->Quit(); };
  if (line.gallery && !app->engine().scenes().HasScene(kGallerySceneName)) {
    fonts.Join(fontError);
    std::cerr << "yamikin: this build has no gallery yet (no scene named \"" << kGallerySceneName << "\").\n";
    quit();
    return 1;
  }
  Engine& engine = app->engine();
  auto ownedAudio = std::make_unique<SdlGameAudio>();
  SdlGameAudio& audio = *ownedAudio;
  engine.SetAudio(std::move(ownedAudio));
  std::unique_ptr<SystemNetwork> network;
  std::unique_ptr<AdSheetOverlay> sheets;
  if (!runner) {
    // The local stand-ins for the outside services until the real ones exist: the network from the system's
    // interfaces, the advertisements as sheets over the game, closed by hand.
    auto services = std::make_unique<LocalServices>(engine.deviceClock());
    services->UseDataFolder(engine.dataFolder());
    LocalPurchases& store = services->purchases;
    network = std::make_unique<SystemNetwork>(services->device, line.offline);
    sheets = std::make_unique<AdSheetOverlay>(services->ads);
    engine.SetServices(std::move(services));
    // No real store behind the window: a sheet of our own asks the person at the keyboard how each purchase ends.
    LocalStoreSheet::Install(engine, store);
    engine.SetSpriteSizeLookup([catalogue](const std::string& name) { return catalogue->NaturalSize(name); });
    // A desktop window has no notch or rounded corners: all of it is safe.
    engine.screen().SetSafeArea({0.0f, 0.0f, Screen::LogicalSize.x, Screen::LogicalSize.y});
    app->Start();
    if (line.gallery) engine.scenes().LoadSceneNow(kGallerySceneName);
  }

  SdlWindowHost host(*sprites, fonts);
  host.SetOverlay(sheets.get());
  if (network) host.SetBeforeFrame([&network](double realSeconds) { network->Step(realSeconds); });
  host.PrepareFirstFrame(engine, scale, *pool);
  const bool windowOpen = host.Open(settings, error);
  // The fonts may still be loading: the first frame waits for each face when it needs it.
  if (!windowOpen || fonts.LoadFailed(fontError)) {
    fonts.Join(fontError);
    std::cerr << "error: " << (windowOpen ? fontError : error) << "\n";
    quit();
    return 1;
  }
  host.Run(engine, 1);
  // Sound starts once the first frame is on screen (a run that only measures that frame ends here and needs none).
  if (!line.firstFrameExit) audio.Start();
  if (line.firstFrameExit) {
    std::printf("first frame presented after %.1f ms (renderer %s)\n", MillisecondsSince(launched),
                host.RendererName().c_str());
  }
  if (!fonts.Join(fontError)) {
    std::cerr << "error: " << fontError << "\n";
    quit();
    return 1;
  }
  pool.reset();

  if (line.benchFrames > 0) {
    constexpr long kWarmUpFrames = 30;
    host.Run(engine, kWarmUpFrames);
    const Clock::time_point start = Clock::now();
    const long frames = host.Run(engine, line.benchFrames);
    const double perFrame = MillisecondsSince(start) / static_cast<double>(frames > 0 ? frames : 1);
    std::printf("%ld frames of \"%s\" on renderer %s: %.2f ms per frame, %.0f frames per second\n", frames,
                engine.scenes().ActiveScene() ? engine.scenes().ActiveScene()->name().c_str() : "",
                host.RendererName().c_str(), perFrame, 1000.0 / perFrame);
  } else if (line.frames > 1) {
    host.Run(engine, line.frames - 1);
  } else if (line.frames == 0 && !line.firstFrameExit) {
    host.Run(engine);
  }
  // Closing the window is the app quitting: components hear it and every store is written and synced. A store that
  // could not be written is in the log (standard error) and ends the process with 3, as in the headless driver.
  constexpr int kStoreNotWritten = 3;
  return quit() ? 0 : kStoreNotWritten;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point launched = Clock::now();
  CLI::App cli{"闇金屋 (yamikin): the game in a window, or pictures of it without one"};
  CommandLine line;
  cli.add_option("--data-dir", line.game.dataFolder,
                 "the installation's data folder (saves live here; default: the user's data folder)");
  cli.add_option("--assets", line.game.assetDir, "the game's designer data folder");
  cli.add_option("--seed", line.game.seed, "seed of the random source");
  cli.add_option("--now", line.now,
                 "the device clock's start, \"YYYY/MM/DD hh:mm:ss\" (then it moves with the game's frames)");
  cli.add_option("--window", line.window, "window size WxH (default: a portrait window fitting the display); with "
                                          "--screenshot, the picture's size (default 720x1280)");
  cli.add_flag("--debug", line.game.debug,
               "a developer's start: the game scene has its debug row (speed, reset, back to the title); also with "
               "--screenshot, through the script's restarts");
  cli.add_flag("--offline", line.offline,
               "the window's network counts as down whatever the system says (the no-connection panel); "
               "without a script only");
  auto* gallery = cli.add_flag("--gallery", line.gallery, "open the catalogue gallery instead of the title");
  auto* screenshot = cli.add_option("--screenshot", line.screenshot,
                                    "write a PNG of the game to this file without opening a window");
  cli.add_option("--scene", line.scene, "with --screenshot: the scene to start in (default: the title)")
      ->needs(screenshot)
      ->excludes(gallery);
  cli.add_option("--script", line.script,
                 "play this headless script first (docs/automation.md), then show where it left the game: with "
                 "--screenshot in that scene (or the gallery), else in the window (with --gallery: the script starts "
                 "there)");
  auto* firstFrame = cli.add_flag("--first-frame-exit", line.firstFrameExit,
                                  "quit right after the first presented frame and print how long it took");
  cli.add_option("--bench-frames", line.benchFrames, "run this many frames, print the time per frame and quit")
      ->excludes(firstFrame);
  cli.add_option("--frames", line.frames, "run this many frames as when playing (paced to the display), then quit")
      ->excludes(firstFrame);
  CLI11_PARSE(cli, argc, argv);

  if (!line.now.empty()) {
    const auto start = DateTime::ParseDisplayText(line.now);
    if (!start) {
      std::cerr << "error: --now must look like \"2026/01/01 09:00:00\", got \"" << line.now << "\"\n";
      return 2;
    }
    line.game.clockStart = *start;
  }
  int width = 0;
  int height = 0;
  if (!line.window.empty()) {
    const auto size = ParseSize(line.window);
    if (!size) {
      std::cerr << "error: --window wants WIDTHxHEIGHT, e.g. 720x1280, got \"" << line.window << "\"\n";
      return 2;
    }
    width = size->first;
    height = size->second;
  }

  if (!line.screenshot.empty()) {
    const int status = TakeScreenshot(line, width > 0 ? width : 720, height > 0 ? height : 1280);
    SDL_Quit();
    return status;
  }
  if (const char* missing = MissingDisplay(); missing != nullptr) {
    PrintNoDisplay(missing);
    return 1;
  }
  const int status = PlayInWindow(line, width, height, launched);
  SDL_Quit();
  return status;
}
