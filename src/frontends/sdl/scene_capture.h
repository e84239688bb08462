#pragma once
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string>

#include <SDL.h>

#include "scenes/game_app.h"

class FontLibrary;
class ScriptRunner;
class SpriteCatalogue;

struct CaptureRequest {
  // The scene the app launches into (and a script's 'start' and 'restart' too); empty: the title.
  std::string scene;
  // A headless script (see docs/automation.md) played in that scene; the picture shows its end state.
  std::string scriptPath;
  // How long the game runs (in 1/60 s frames) before the picture is taken, so entrance animations have settled.
  double settleSeconds = 1.0;
};

// Pictures of the running game without a display. The app is started as the window starts it (sprite sizes
// installed), played by the script runner to the requested state, and its draw list rendered by the software
// renderer. The app stays up until the capture is destroyed, so a caller can look at its objects too.
class SceneCapture {
 public:
  SceneCapture(const SpriteCatalogue& catalogue, FontLibrary& fonts);
  ~SceneCapture();
  SceneCapture(const SceneCapture&) = delete;
  SceneCapture& operator=(const SceneCapture&) = delete;

  // Starts the app and brings it to the requested state. A script's own output goes to `out` and `err`.
  bool Prepare(const GameOptions& options, const CaptureRequest& request, std::ostream& out, std::ostream& err,
               std::string& error);
  GameApp* app() const;

  // A new `width` × `height` surface (the caller frees it) with the app's current frame, or nullptr with `error`.
  SDL_Surface* Render(int width, int height, std::string& error);
  bool SavePng(const std::string& pngPath, int width, int height, std::string& error);
  // Where the object at `path` (e.g. "Title/Canvas/TitleText") lies on such a picture, in its pixels; empty when
  // there is no such object.
  SDL_Rect PixelRect(const std::string& path, int width, int height) const;

 private:
  const SpriteCatalogue& catalogue_;
  FontLibrary& fonts_;
  // Declared before the runner, which writes to it until it is gone.
  std::ostringstream runnerErrors_;
  std::unique_ptr<ScriptRunner> runner_;
};
