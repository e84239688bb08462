/*
 * Owns the services of the running app and drives them one frame at a time. Step moves the clock
 * first and then lets pointer, scenes, outside services, timers, tasks and tweens act on that
 * frame, before destruction and scene loads are carried out. Pause and Quit both stop Step, but
 * only Resume lifts the stop, and only after a pause. The draw list and the pointer targets come
 * from the same builder and share hits_.
 */
#include "platform/engine.h"

#include "platform/file_write_queue.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/recording_audio.h"
#include "platform/scene.h"

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(std::uint64_t randomSeed)
    : timers_(clock_),
      tasks_(clock_),
      random_(randomSeed),
      services_(std::make_unique<LocalServices>(deviceClock_)),
      audio_(std::make_unique<RecordingAudio>()),
      scenes_(std::make_unique<SceneManager>(*this)) {
  currentEngine = this;
  tweens_.SetRandom([this](float min, float max) { return random_.Range(min, max); });
}

void Engine::SetServices(std::unique_ptr<OutsideServices> services) {
  if (services) services_ = std::move(services);
}

void Engine::SetAudio(std::unique_ptr<AudioOutput> audio) {
  if (audio) audio_ = std::move(audio);
}

Engine::~Engine() {
  // Scenes go first, while the tasks, timers and tweens their components may own still exist.
  // Current() keeps answering until the end.
  scenes_->UnloadAll();
  tasks_.StopAll();
  timers_.CancelAll();
  tweens_.KillAll();
  scenes_.reset();
  // A later engine may have become current in the meantime; its pointer is left alone.
  if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::Current() { return currentEngine; }

// One frame: pointer events first, then start steps, frame steps, timers, tasks; destruction and scene loads at
// the end, so nothing disappears in the middle of a frame.
void Engine::Step(double realDeltaSeconds) {
  if (paused_ || quit_) return;
  clock_.BeginFrame(realDeltaSeconds);
  pointer_.BeginFrame();
  // Targets are built only when events wait, from the scene as it stands before this frame's
  // steps.
  if (pointer_.HasQueuedEvents()) pointer_.Dispatch(HitTargets());
  scenes_->ForEachScene([](Scene& s) { s.RunStartSteps(); });
  scenes_->ForEachScene([](Scene& s) { s.RunFrameSteps(); });
  // An exception from a listener is logged and goes no further, so the rest of the frame still
  // runs.
  try {
    services_->Step(realDeltaSeconds);
  } catch (const std::exception& error) {
    Log::Error(std::string("Engine: a listener of an outside service's answer threw: ") + error.what());
  } catch (...) {
    Log::Error("Engine: a listener of an outside service's answer threw a non-standard exception");
  }
  timers_.Step();
  tasks_.Step();
  tweens_.Step(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
  scenes_->ForEachScene([](Scene& s) { s.ProcessDestroyQueue(); });
  scenes_->ProcessPendingLoad();
  // The saves of the frame become one write per file, made behind the frame; failures are told here, on the frame
  // thread.
  FileWriteQueue::Shared().EndFrame();
}

void Engine::Pause() {
  if (paused_) return;
  // Set before anyone is told, so a listener that calls Pause() again returns at once.
  paused_ = true;
  scenes_->ForEachScene([](Scene& s) { s.NotifyPause(true); });
  onPause.Invoke(true);
}

void Engine::Resume() {
  if (!paused_) return;
  paused_ = false;
  scenes_->ForEachScene([](Scene& s) { s.NotifyPause(false); });
  onPause.Invoke(false);
}

void Engine::SetFocus(bool focused) {
  scenes_->ForEachScene([focused](Scene& s) { s.NotifyFocus(focused); });
}

void Engine::Quit() {
  if (quit_) return;
  scenes_->ForEachScene([](Scene& s) { s.NotifyQuit(); });
  quit_ = true;
  scenes_->UnloadAll();
  onQuit.Invoke();
}

void Engine::ReleaseOwner(const void* owner) {
  tasks_.StopOwnedBy(owner);
  timers_.CancelOwnedBy(owner);
  tweens_.Kill(owner);
}

EngineCensus Engine::Census() {
  EngineCensus census;
  scenes_->ForEachScene([&census](Scene& scene) {
    census.objects += scene.ObjectCount();
    census.components += scene.ComponentCount();
  });
  census.tasks = tasks_.RunningCount();
  census.timers = timers_.PendingCount();
  census.tweens = tweens_.ActiveCount();
  return census;
}

void Engine::BuildDrawList(DrawList& out) { drawListBuilder_.Build(*scenes_, screen_.Size(), &out, &hits_); }

const std::vector<HitTarget>& Engine::HitTargets() {
  // The returned reference is to hits_, which the next call of this method or of BuildDrawList
  // refills.
  drawListBuilder_.Build(*scenes_, screen_.Size(), nullptr, &hits_);
  return hits_;
}
