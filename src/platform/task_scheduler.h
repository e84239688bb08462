#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/frame_clock.h"
#include "platform/task_handle.h"
#include "platform/task_record.h"

class TimedTask;

// Runs TimedTasks. Start runs a task at once up to its first wait; Step, once per frame, resumes in start order
// every task whose wait is over. A task started during a Step is first stepped by the next Step. Waits count only
// the deltas of the Steps they see, so frames without a Step (the app is paused) move no task.
class TaskScheduler {
 public:
  // The clock must outlive the scheduler; Step reads the frame's deltas from it.
  explicit TaskScheduler(const FrameClock& clock) : clock_(clock) {}
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // `ownerName` names the owner in the log line of an exception that ends the task.
  TaskHandle Start(TimedTask task, const void* owner = nullptr, std::string ownerName = {});
  // Once per frame, after the clock's BeginFrame.
  void Step();

  // Stops every task started with this owner; a null owner stops nothing.
  void StopOwnedBy(const void* owner);
  void StopAll();
  std::size_t RunningCount() const;

 private:
  void Resume(task_detail::TaskRecord& record);
  void DropFinished();

  const FrameClock& clock_;
  std::vector<std::shared_ptr<task_detail::TaskRecord>> records_;
  int depth_ = 0;  // Start or Step on the stack: records must stay where they are
  bool hasFinished_ = false;
};
