#include "frontends/sdl/sdl_window_host.h"

#include <algorithm>

#include "frontends/sdl/ad_sheet_overlay.h"
#include "frontends/sdl/draw_list_renderer.h"
#include "frontends/sdl/emoji_prefetch.h"
#include "frontends/sdl/font_library.h"
#include "frontends/sdl/letterbox.h"
#include "frontends/sdl/shape_prefetch.h"
#include "frontends/sdl/text_run_prefetch.h"
#include "frontends/sdl/worker_pool.h"
#include "platform/engine.h"
#include "platform/screen.h"

namespace {

// A frame that stalled (the window was dragged, the machine slept) counts as this long at most, so the game does
// not leap ahead in one step.
constexpr double kLongestFrameSeconds = 1.0 / 3.0;
// While minimised the loop wakes this often even without events.
constexpr int kMinimisedWaitMilliseconds = 250;

// A portrait window of the screen's shape that fills most of the display's height.
void FitToDisplay(int& width, int& height) {
  SDL_Rect usable{0, 0, 0, 0};
  int availableHeight = 0;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) availableHeight = usable.h;
  if (availableHeight <= 0) availableHeight = 800;
  height = std::clamp(availableHeight * 9 / 10, 320, static_cast<int>(Screen::LogicalSize.y));
  width = height * static_cast<int>(Screen::LogicalSize.x) / static_cast<int>(Screen::LogicalSize.y);
}

}  // namespace

SdlWindowHost::SdlWindowHost(const SpriteCatalogue& catalogue, FontLibrary& fonts)
    : catalogue_(catalogue), fonts_(fonts) {}

SdlWindowHost::~SdlWindowHost() {
  runs_.reset();
  shapes_.reset();
  emoji_.reset();
  drawer_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool SdlWindowHost::Open(const WindowSettings& settings, std::string& error) {
  int width = settings.width;
  int height = settings.height;
  if (width <= 0 || height <= 0) FitToDisplay(width, height);
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    error = std::string("window: cannot open a ") + std::to_string(width) + "x" + std::to_string(height) +
            " window: " + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    error = std::string("window: no renderer for the window: ") + SDL_GetError();
    return false;
  }
  drawer_ = std::make_unique<DrawListRenderer>(renderer_, catalogue_, fonts_);
  paced_ = settings.paced;
  UpdateRefresh();
  UpdateGeometry();
  return true;
}

void SdlWindowHost::UpdateRefresh() {
  SDL_DisplayMode mode{};
  int hz = 0;
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0) hz = mode.refresh_rate;
  if (hz <= 0) {
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) hz = mode.refresh_rate;
  }
  pacer_.SetPeriod(FramePacer::PeriodFor(hz));
}

float SdlWindowHost::ExpectedScale(const WindowSettings& settings) {
  int width = settings.width;
  int height = settings.height;
  if (width <= 0 || height <= 0) FitToDisplay(width, height);
  return Letterbox::Fit(Screen::LogicalSize, width, height).Scale();
}

void SdlWindowHost::PrepareFirstFrame(Engine& engine, float scale, WorkerPool& pool) {
  lastFrameCounter_ = SDL_GetPerformanceCounter();
  engine.Step(0.0);
  engine.BuildDrawList(list_);
  if (overlay_ != nullptr) overlay_->Append(list_);
  StartPrefetch(scale, pool);
  prepared_ = true;
}

void SdlWindowHost::StartPrefetch(float scale, WorkerPool& pool) {
  // The first frame decodes every emoji and renders every text run it shows, and paints its shapes; the pool does
  // that while this thread opens the window, makes textures and draws. With no workers to spare the frame does it
  // all itself, once, as it draws.
  if (pool.Workers() == 0) return;
  runs_ = std::make_unique<TextRunPrefetch>(fonts_, TextRunPrefetch::TextsIn(list_, scale), pool);
  shapes_ = std::make_unique<ShapePrefetch>(list_, catalogue_, scale, pool);
  emoji_ = std::make_unique<EmojiPrefetch>(fonts_, EmojiPrefetch::ClustersIn(list_, catalogue_), pool);
}

void SdlWindowHost::DrawFirstFrame() {
  drawer_->emoji().UsePrefetch(emoji_.get());
  drawer_->text().UsePrefetch(runs_.get());
  drawer_->sprites().UsePrefetch(shapes_.get());
  drawer_->Render(list_);
  drawer_->sprites().UsePrefetch(nullptr);
  drawer_->text().UsePrefetch(nullptr);
  drawer_->emoji().UsePrefetch(nullptr);
  Present();
  // What nobody took is freed once the frame is on screen.
  runs_.reset();
  shapes_.reset();
  emoji_.reset();
}

void SdlWindowHost::Present() {
  presentBegan_ = FramePacer::Clock::now();
  SDL_RenderPresent(renderer_);
  presentEnded_ = FramePacer::Clock::now();
  // Pointer events until the next frame land on what this frame showed.
  UpdateGeometry();
}

std::string SdlWindowHost::RendererName() const {
  SDL_RendererInfo info{};
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
  return info.name;
}

void SdlWindowHost::UpdateGeometry() {
  int windowWidth = 0;
  int windowHeight = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  // The renderer fits each frame the same way into the output it finds.
  const Letterbox box = Letterbox::Fit(Screen::LogicalSize, pixelWidth, pixelHeight);
  pointer_.SetGeometry({static_cast<float>(windowWidth), static_cast<float>(windowHeight)},
                       {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)}, box);
}

bool SdlWindowHost::HandleEvent(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window, engine);
      pointer_.Handle(event, engine);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (!engine.IsPaused()) engine.Pause();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (engine.IsPaused() && !minimised_) engine.Resume();
      break;
    default:
      if (!OverlayTakes(event)) pointer_.Handle(event, engine);
      break;
  }
  return !closed_;
}

bool SdlWindowHost::OverlayTakes(const SDL_Event& event) const {
  if (overlay_ == nullptr) return false;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 at = pointer_.WindowToLogical({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      return overlay_->TakePointer(&at);
    }
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return overlay_->TakePointer(nullptr);
    default:
      return false;
  }
}

void SdlWindowHost::HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (minimised_) break;
      minimised_ = true;
      if (!engine.IsPaused()) engine.Pause();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (!minimised_) break;
      minimised_ = false;
      if (engine.IsPaused()) engine.Resume();
      // The time spent minimised is not a frame.
      lastFrameCounter_ = 0;
      pacer_.Restart();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine.SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateGeometry();
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      UpdateRefresh();
      break;
    default:
      break;
  }
}

void SdlWindowHost::DrawAndPresent(Engine& engine) {
  engine.BuildDrawList(list_);
  if (overlay_ != nullptr) overlay_->Append(list_);
  drawer_->Render(list_);
  Present();
}

long SdlWindowHost::Run(Engine& engine, long maxFrames) {
  long presented = 0;
  const double counterFrequency = static_cast<double>(SDL_GetPerformanceFrequency());
  if (prepared_ && !closed_) {
    // The frame stepped ahead goes out as it is; events that came meanwhile are handled for the next one.
    prepared_ = false;
    DrawFirstFrame();
    ++presented;
    if (paced_ && (maxFrames <= 0 || presented < maxFrames)) pacer_.SleepAfterPresent(presentBegan_, presentEnded_);
  }
  while (!closed_ && (maxFrames <= 0 || presented < maxFrames)) {
    SDL_Event event;
    if (minimised_) {
      if (SDL_WaitEventTimeout(&event, kMinimisedWaitMilliseconds) != 0) HandleEvent(event, engine);
      continue;
    }
    while (SDL_PollEvent(&event) != 0) HandleEvent(event, engine);
    if (closed_) break;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double delta = lastFrameCounter_ == 0 ? 0.0 : static_cast<double>(now - lastFrameCounter_) / counterFrequency;
    lastFrameCounter_ = now;
    if (beforeFrame_) beforeFrame_(delta);
    engine.Step(std::min(delta, kLongestFrameSeconds));
    DrawAndPresent(engine);
    ++presented;
    // Not after the last frame asked for: whoever asked has things to do.
    if (paced_ && (maxFrames <= 0 || presented < maxFrames)) pacer_.SleepAfterPresent(presentBegan_, presentEnded_);
  }
  return presented;
}
