#pragma once
#include <functional>
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

#include "frontends/sdl/frame_pacer.h"
#include "frontends/sdl/pointer_router.h"
#include "platform/draw_list.h"

class DrawListRenderer;
class EmojiPrefetch;
class Engine;
class FontLibrary;
class ShapePrefetch;
class SpriteCatalogue;
class TextRunPrefetch;
class WorkerPool;

struct WindowSettings {
  // Window size in window coordinates; 0 × 0 fits a portrait window into the display.
  int width = 0;
  int height = 0;
  bool vsync = true;
  // Between frames the loop sleeps until the next is due (at the display's refresh) when presenting does not wait
  // for it; off, frames follow each other as fast as they are made (to measure a frame's cost).
  bool paced = true;
  std::string title = "闇金屋";
};

// The game's window: a resizable, high-DPI window whose renderer draws the engine's draw list at the drawable
// size (so text is rasterised at the size it is shown), and the window's events turned into what the game hears:
// the pointer, pause and resume on minimise and restore, focus, and the close that ends the app. SDL video must be
// initialised before Open.
class AdSheetOverlay;

class SdlWindowHost {
 public:
  SdlWindowHost(const SpriteCatalogue& catalogue, FontLibrary& fonts);
  ~SdlWindowHost();
  SdlWindowHost(const SdlWindowHost&) = delete;
  SdlWindowHost& operator=(const SdlWindowHost&) = delete;

  bool Open(const WindowSettings& settings, std::string& error);

  // Output pixels per logical unit a window opened with these settings will most likely have (its drawable size is
  // known only once it is open). SDL video must be initialised.
  static float ExpectedScale(const WindowSettings& settings);
  // Steps the engine for the first frame and, when the start-up pool has workers, starts preparing what that frame
  // shows at `scale` on it (text waits for its font to finish loading), so the caller can open the window
  // meanwhile; without workers the frame makes it all as it draws. Run then draws that frame first, before it
  // handles any event; the pool must last until then. Guesses that turn out wrong (another scale) cost only their
  // work.
  void PrepareFirstFrame(Engine& engine, float scale, WorkerPool& pool);

  // Tells the game what the event means. False when the player closed the window.
  bool HandleEvent(const SDL_Event& event, Engine& engine);
  // Builds the engine's draw list, draws it and presents it.
  void DrawAndPresent(Engine& engine);
  // The frame loop: events, one engine step of the real time since the last frame, draw, present, then sleep
  // until the next frame is due unless presenting waited for the display (see FramePacer); while minimised it
  // waits for events instead. Runs until the window is closed, or for `maxFrames` presented
  // frames when that is above 0. Returns the frames presented.
  long Run(Engine& engine, long maxFrames = 0);
  // Runs before each frame's step with the real frame time (the window's view of the outside world).
  // Sheets drawn over the game that may take the pointer (the local advertisement stand-in's); it must outlive the
  // host.
  void SetOverlay(AdSheetOverlay* overlay) { overlay_ = overlay; }
  void SetBeforeFrame(std::function<void(double)> beforeFrame) { beforeFrame_ = std::move(beforeFrame); }
  bool Closed() const { return closed_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  const PointerRouter& pointer() const { return pointer_; }
  std::string RendererName() const;

 private:
  void UpdateGeometry();
  void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine);
  bool OverlayTakes(const SDL_Event& event) const;
  void StartPrefetch(float scale, WorkerPool& pool);
  // The display's refresh, for the pacer.
  void UpdateRefresh();
  void DrawFirstFrame();
  void Present();

  const SpriteCatalogue& catalogue_;
  FontLibrary& fonts_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawListRenderer> drawer_;
  DrawList list_;
  PointerRouter pointer_;
  std::uint64_t lastFrameCounter_ = 0;
  FramePacer pacer_{FramePacer::PeriodFor(0)};
  bool paced_ = true;
  FramePacer::Clock::time_point presentBegan_{};
  FramePacer::Clock::time_point presentEnded_{};
  bool prepared_ = false;  // list_ holds the first frame, stepped and built ahead
  std::unique_ptr<TextRunPrefetch> runs_;
  std::unique_ptr<ShapePrefetch> shapes_;
  std::unique_ptr<EmojiPrefetch> emoji_;
  bool minimised_ = false;
  std::function<void(double)> beforeFrame_;
  AdSheetOverlay* overlay_ = nullptr;
  bool closed_ = false;
};
