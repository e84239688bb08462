#pragma once
#include <cstdint>
#include <string>

#include "platform/coro.h"
#include "platform/frame_clock.h"

// The bookkeeping shared by TimedTask, its waits, TaskHandle and TaskScheduler. Game code never uses it.
namespace task_detail {

// What one Step of the scheduler hands to the waits.
struct TaskStep {
  double gameDelta;
  double realDelta;
  std::int64_t frame;  // the clock's frame count
};

class TaskRecord;

// The thing a suspended task is waiting for. Waits are the awaiter objects themselves, living in the coroutine
// frame while the task is suspended, so a waiting task costs no allocation per Step.
class TaskWait {
 public:
  virtual ~TaskWait() = default;
  // Called once per Step while the task waits; true resumes the task right away.
  virtual bool IsOver(const TaskStep& step) = 0;

 protected:
  void Park(TaskRecord* record, coro::coroutine_handle<> at);
};

// One started task: its outermost coroutine frame (owned) and the innermost coroutine that is waiting.
class TaskRecord {
 public:
  coro::coroutine_handle<> root;
  coro::coroutine_handle<> resumePoint;
  TaskWait* wait = nullptr;
  const void* owner = nullptr;
  const FrameClock* clock = nullptr;  // the scheduler's: waits read the present frame from it
  std::string ownerName;              // how log lines name the owner ("Shop on Main/Canvas/Shop"); may be empty
  bool busy = false;           // the task's code or its wait check is on the stack
  bool stopRequested = false;  // stop as soon as the task is off the stack
  bool finished = false;

  bool Running() const { return !finished && !stopRequested; }

  // Destroys the frame now, or, while the task is on the stack, as soon as it next suspends.
  void Stop() {
    if (finished) return;
    stopRequested = true;
    if (!busy) DestroyFrame();
  }

  void DestroyFrame() {
    coro::coroutine_handle<> frame = root;
    root = nullptr;
    resumePoint = nullptr;
    wait = nullptr;
    finished = true;  // before the destructors of the task's locals run: they may stop this task again
    if (frame) frame.destroy();
  }
};

// "TimedTask of Shop on Main/Canvas/Shop: ", or "TimedTask: " for a task no component owns.
inline std::string TaskLogPrefix(const TaskRecord& record) {
  return record.ownerName.empty() ? std::string("TimedTask: ") : "TimedTask of " + record.ownerName + ": ";
}

inline void TaskWait::Park(TaskRecord* record, coro::coroutine_handle<> at) {
  record->resumePoint = at;
  record->wait = this;
}

}  // namespace task_detail
