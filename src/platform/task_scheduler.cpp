/*
 * Keeps a shared record for each started task and drives its coroutine from one wait to the next.
 * Start and Step both go through Resume, which runs the task until it parks in a new wait or ends.
 * Task code can call back into the scheduler, so depth_ counts the calls in progress, and finished
 * records are erased only when it is zero.
 */
#include "platform/task_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/timed_task.h"

using task_detail::TaskRecord;

TaskScheduler::~TaskScheduler() {
  // A task's locals may start tasks while they are destroyed; a few passes end those too.
  for (int pass = 0; pass < 8 && RunningCount() > 0; ++pass) StopAll();
}

TaskHandle TaskScheduler::Start(TimedTask task, const void* owner, std::string ownerName) {
  TimedTask::Handle frame = task.Release();
  if (!frame) return {};
  if (depth_ == 0) DropFinished();
  auto record = std::make_shared<TaskRecord>();
  record->root = frame;
  record->resumePoint = frame;
  record->owner = owner;
  record->clock = &clock_;
  record->ownerName = std::move(ownerName);
  // Must be set before the first resume, because an awaited child copies this pointer from its
  // parent.
  frame.promise().record_ = record.get();
  records_.push_back(record);
  ++depth_;
  Resume(*record);
  --depth_;
  return TaskHandle(record);
}

void TaskScheduler::Resume(TaskRecord& record) {
  // Cleared before resuming, since Park fills both fields again while the task runs; clearing them
  // afterwards would lose the new wait.
  coro::coroutine_handle<> at = record.resumePoint;
  record.resumePoint = nullptr;
  record.wait = nullptr;
  record.busy = true;
  at.resume();
  record.busy = false;
  // Tests the root, not `at`, which may be the frame of a nested child.
  if (record.stopRequested || record.root.done()) {
    record.DestroyFrame();
    hasFinished_ = true;
  }
}

void TaskScheduler::Step() {
  const task_detail::TaskStep step{clock_.DeltaTime(), clock_.UnscaledDeltaTime(), clock_.FrameCount()};
  ++depth_;
  // With three records here, a task started by the first becomes the fourth and is left for the
  // next Step.
  const std::size_t limit = records_.size();
  for (std::size_t i = 0; i < limit; ++i) {
    TaskRecord& record = *records_[i];
    if (record.finished) {
      hasFinished_ = true;  // stopped through its handle since the last Step
      continue;
    }
    if (record.wait == nullptr) continue;
    bool over = false;
    // While busy is set, a Stop made inside IsOver is only noted, so the frame holding the wait is
    // not destroyed under it.
    record.busy = true;
    try {
      over = record.wait->IsOver(step);
    } catch (const std::exception& error) {
      Log::Error(task_detail::TaskLogPrefix(record) + "an exception in a wait ended the task: " + error.what());
      record.stopRequested = true;
    } catch (...) {
      Log::Error(task_detail::TaskLogPrefix(record) + "a non-standard exception in a wait ended the task");
      record.stopRequested = true;
    }
    record.busy = false;
    if (record.stopRequested) {
      record.DestroyFrame();
      hasFinished_ = true;
    } else if (over) {
      Resume(record);
    }
  }
  --depth_;
  if (depth_ == 0) DropFinished();
}

void TaskScheduler::StopOwnedBy(const void* owner) {
  if (owner == nullptr) return;
  ++depth_;
  // Indexed, with the size read again each time, because destroying a frame can start tasks and
  // grow the vector.
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (records_[i]->owner == owner) records_[i]->Stop();
  }
  --depth_;
  hasFinished_ = true;
  if (depth_ == 0) DropFinished();
}

void TaskScheduler::StopAll() {
  ++depth_;
  for (std::size_t i = 0; i < records_.size(); ++i) records_[i]->Stop();
  --depth_;
  hasFinished_ = true;
  if (depth_ == 0) DropFinished();
}

std::size_t TaskScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                [](const std::shared_ptr<TaskRecord>& r) { return r->Running(); }));
}

void TaskScheduler::DropFinished() {
  if (!hasFinished_) return;
  hasFinished_ = false;
  std::erase_if(records_, [](const std::shared_ptr<TaskRecord>& r) { return r->finished; });
}
