#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device_clock.h"
#include "platform/draw_list.h"
#include "platform/draw_list_builder.h"
#include "platform/engine_census.h"
#include "platform/frame_clock.h"
#include "platform/random.h"
#include "platform/timed_task.h"
#include "platform/timers.h"
#include "platform/tween_runner.h"
#include "platform/audio_output.h"
#include "platform/outside_services.h"
#include "platform/hit_target.h"
#include "platform/pointer_input.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/template_library.h"

// The app as the game sees it: the frame loop and every engine service. One engine is current at a time (the
// running app, or a test's); game components reach it through their scene.
class Engine {
 public:
  explicit Engine(std::uint64_t randomSeed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  SceneManager& scenes() { return *scenes_; }
  Screen& screen() { return screen_; }
  DeviceClock& deviceClock() { return deviceClock_; }
  PointerInput& pointer() { return pointer_; }
  FrameClock& clock() { return clock_; }
  Timers& timers() { return timers_; }
  TaskScheduler& tasks() { return tasks_; }
  Random& random() { return random_; }
  TweenRunner& tweens() { return tweens_; }
  TemplateLibrary& templates() { return templates_; }
  // The outside world, as interfaces only: whatever set the front end installed with SetServices, or by default
  // the local stand-ins (so tests and tools run with nothing installed).
  Device& device() { return services_->DeviceService(); }
  AdMediation& ads() { return services_->AdService(); }
  Purchases& purchases() { return services_->PurchaseService(); }
  Analytics& analytics() { return services_->AnalyticsService(); }
  RemoteConfig& remoteConfig() { return services_->RemoteConfigService(); }
  // Replaces the whole set; for the front end, before the app starts (listeners set on the old set are dropped
  // with it). A null set is ignored.
  void SetServices(std::unique_ptr<OutsideServices> services);
  // Where sound goes: the front end's device, or by default a recorder (tests and the headless dump read it).
  AudioOutput& audio() { return *audio_; }
  void SetAudio(std::unique_ptr<AudioOutput> audio);
  void SetDeviceClock(DeviceClock clock) { deviceClock_ = clock; }

  // The frame's draw list (what a front end rasterises) and the pointer targets in the same order.
  void BuildDrawList(DrawList& out);
  const std::vector<HitTarget>& HitTargets();
  // Screen (y downwards, as front ends count) to world (y upwards) and back.
  Vec2 ScreenToWorld(Vec2 screen) const { return {screen.x, screen_.Size().y - screen.y}; }
  Vec2 WorldToScreen(Vec2 world) const { return {world.x, screen_.Size().y - world.y}; }

  // Natural sizes of pictures, from the sprite catalogue the app installs (0×0 when unknown).
  void SetSpriteSizeLookup(std::function<Vec2(const std::string&)> lookup) { spriteSizes_ = std::move(lookup); }
  Vec2 NaturalSpriteSize(const std::string& sprite) const { return spriteSizes_ ? spriteSizes_(sprite) : Vec2{}; }

  // One frame of `realDeltaSeconds`. Does nothing while the app is paused.
  void Step(double realDeltaSeconds);
  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }
  void SetFocus(bool focused);
  // The app quits: components hear it, then every scene is unloaded.
  void Quit();

  // App notifications after the components have heard them: the app's stores write themselves out here.
  Event<bool> onPause;
  Event<> onQuit;

  // The installation's private data folder (saves live here).
  void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  // Stops the tasks, timers and tweens that a destroyed component or object owned.
  void ReleaseOwner(const void* owner);

  // Counts of what every loaded scene and the frame's services hold now (objects awaiting their end-of-frame
  // destruction still count).
  EngineCensus Census();

 private:
  Screen screen_;
  FrameClock clock_;
  Timers timers_;
  TaskScheduler tasks_;
  Random random_;
  TweenRunner tweens_;
  TemplateLibrary templates_;
  DeviceClock deviceClock_ = DeviceClock::System();
  std::unique_ptr<OutsideServices> services_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<SceneManager> scenes_;
  PointerInput pointer_;
  DrawListBuilder drawListBuilder_;
  std::vector<HitTarget> hits_;
  std::function<Vec2(const std::string&)> spriteSizes_;
  std::filesystem::path dataFolder_;
  bool paused_ = false;
  bool quit_ = false;
};
