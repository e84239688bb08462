/*
 * Runs the game through a script, lets it settle, and draws its current frame into a surface or a
 * PNG. Prepare comes first: it creates the runner that owns the app, and the other methods reach
 * the game through app(). Render builds a fresh draw list on each call, SavePng writes what Render
 * returns, and PixelRect maps an object's world rectangle into picture pixels.
 */
#include "frontends/sdl/scene_capture.h"

#include <cmath>
#include <sstream>

#include <SDL_image.h>

#include "automation/script_runner.h"
#include "frontends/sdl/letterbox.h"
#include "frontends/sdl/screenshot.h"
#include "platform/sprite_catalogue.h"
#include "scenes/title_scene.h"

SceneCapture::SceneCapture(const SpriteCatalogue& catalogue, FontLibrary& fonts) : catalogue_(catalogue), fonts_(fonts) {}

// Defined here because the unique_ptr needs the full ScriptRunner type to delete it, and the
// header only declares that type.
SceneCapture::~SceneCapture() = default;

// Null before Prepare, and also when the runner has no app, so callers check it.
GameApp* SceneCapture::app() const { return runner_ ? runner_->app() : nullptr; }

bool SceneCapture::Prepare(const GameOptions& options, const CaptureRequest& request, std::ostream& out,
                           std::ostream& err, std::string& error) {
  // The app launches straight into the asked-for scene, so a script plays in it (scrolls it, presses in it) and the
  // picture shows where the script left it. What the runner reports is kept, so a failure says why in `error` too.
  runnerErrors_.str("");
  const std::string startScene = request.scene.empty() ? TitleScene::Name : request.scene;
  runner_ = std::make_unique<ScriptRunner>(options, out, runnerErrors_, startScene);
  // The lambda copies a pointer to the catalogue, which must live as long as the app that looks
  // sizes up in it.
  const SpriteCatalogue* catalogue = &catalogue_;
  runner_->SetAppSetup([catalogue](GameApp& app) {
    app.engine().SetSpriteSizeLookup([catalogue](const std::string& name) { return catalogue->NaturalSize(name); });
  });

  int status = 0;
  if (request.scriptPath.empty()) {
    std::istringstream nothing;
    // Without a script the runner still runs an empty one, so both cases share the status check
    // below.
    status = runner_->Run(nothing, "<no script>");
  } else {
    status = runner_->RunFile(request.scriptPath);
  }
  const std::string problems = runnerErrors_.str();
  if (status != 0) {
    error = "screenshot: the game did not reach the state to show (exit code " + std::to_string(status) + ")";
    // The runner's lines ("error: …", then "FILE:LINE: …") joined into one.
    std::istringstream lines(problems);
    std::string reasons;
    // "error: no button" followed by "a.txt:3: stopped" becomes "no button; a.txt:3: stopped".
    // Empty lines are skipped, so they leave no stray separators.
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("error: ", 0) == 0) line.erase(0, 7);
      if (line.empty()) continue;
      reasons += (reasons.empty() ? "" : "; ") + line;
    }
    if (!reasons.empty()) error += ": " + reasons;
    return false;
  }
  // After a successful run the collected lines go to the caller's stream; after a failed one they
  // are only in the error text.
  err << problems;
  GameApp* running = app();
  // A script can succeed and still leave no app behind, so the status alone is not enough.
  if (running == nullptr) {
    error = "screenshot: the script ended with the game killed; add 'start' to show it";
    return false;
  }
  // Settling uses the script's own wait command; zero or less skips it and shows the state exactly
  // as the script left it.
  if (request.settleSeconds > 0.0 && !runner_->Execute("wait " + std::to_string(request.settleSeconds))) {
    error = "screenshot: the game could not run on";
    return false;
  }
  return true;
}

SDL_Surface* SceneCapture::Render(int width, int height, std::string& error) {
  GameApp* running = app();
  if (running == nullptr) {
    error = "screenshot: no game is running";
    return nullptr;
  }
  DrawList list;
  running->engine().BuildDrawList(list);
  return Screenshot::Render(list, catalogue_, fonts_, width, height, error);
}

bool SceneCapture::SavePng(const std::string& pngPath, int width, int height, std::string& error) {
  SDL_Surface* surface = Render(width, height, error);
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
  if (!saved) error = "screenshot: cannot write " + pngPath + ": " + IMG_GetError();
  // The surface is freed whether or not the write succeeded.
  SDL_FreeSurface(surface);
  return saved;
}

SDL_Rect SceneCapture::PixelRect(const std::string& path, int width, int height) const {
  GameApp* running = app();
  GameObject* object = running != nullptr ? running->engine().scenes().FindObject(path) : nullptr;
  if (object == nullptr) return SDL_Rect{0, 0, 0, 0};
  const Engine& engine = running->engine();
  const Rect world = object->WorldRect();
  const Letterbox box = Letterbox::Fit(Screen::LogicalSize, width, height);
  // World y points up and picture y down, so yMax gives the top edge and y the bottom one.
  const Vec2 topLeft = box.ToOutput(engine.WorldToScreen({world.x, world.yMax()}));
  const Vec2 bottomRight = box.ToOutput(engine.WorldToScreen({world.xMax(), world.y}));
  const int left = static_cast<int>(std::lround(topLeft.x));
  const int top = static_cast<int>(std::lround(topLeft.y));
  // The edges are rounded, not the size, so neighbouring objects share an edge. From 10.4 to 20.6
  // gives left 10 and width 21 - 10 = 11.
  return SDL_Rect{left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
                  static_cast<int>(std::lround(bottomRight.y)) - top};
}
