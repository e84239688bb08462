#include "platform/engine.h"

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() : scenes_(std::make_unique<SceneManager>(*this)) { currentEngine = this; }

Engine::~Engine() {
  scenes_->UnloadAll();
  scenes_.reset();
  if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::Current() { return currentEngine; }

void Engine::Step(double /*realDeltaSeconds*/) {
  if (paused_ || quit_) return;
  pointer_.BeginFrame();
  if (pointer_.HasQueuedEvents()) pointer_.Dispatch(HitTargets());
  scenes_->ForEachScene([](Scene& s) { s.RunStartSteps(); });
  scenes_->ForEachScene([](Scene& s) { s.RunFrameSteps(); });
  scenes_->ForEachScene([](Scene& s) { s.ProcessDestroyQueue(); });
  scenes_->ProcessPendingLoad();
}

void Engine::Pause() {
  if (paused_) return;
  paused_ = true;
  scenes_->ForEachScene([](Scene& s) { s.NotifyPause(true); });
}

void Engine::Resume() {
  if (!paused_) return;
  paused_ = false;
  scenes_->ForEachScene([](Scene& s) { s.NotifyPause(false); });
}

void Engine::SetFocus(bool focused) {
  scenes_->ForEachScene([focused](Scene& s) { s.NotifyFocus(focused); });
}

void Engine::Quit() {
  if (quit_) return;
  scenes_->ForEachScene([](Scene& s) { s.NotifyQuit(); });
  quit_ = true;
  scenes_->UnloadAll();
}

void Engine::ReleaseOwner(const void* /*owner*/) {}

void Engine::BuildDrawList(DrawList& out) { drawListBuilder_.Build(*scenes_, screen_.Size(), &out, &hits_); }

const std::vector<HitTarget>& Engine::HitTargets() {
  drawListBuilder_.Build(*scenes_, screen_.Size(), nullptr, &hits_);
  return hits_;
}
