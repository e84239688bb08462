/*
 * Decides where an exception leaving a task's body goes: to the awaiting parent, or to the log for
 * an outermost task.
 */
#include "platform/timed_task.h"

#include <string>

#include "platform/log.h"

void TimedTask::promise_type::unhandled_exception() noexcept {
  if (awaited_) {
    exception_ = std::current_exception();  // rethrown where the parent awaits this task
    return;
  }
  const std::string prefix = record_ != nullptr ? task_detail::TaskLogPrefix(*record_) : std::string("TimedTask: ");
  try {
    // Throws the current exception again so the handlers can tell its type.
    throw;
  } catch (const std::exception& error) {
    Log::Error(prefix + "an exception ended the task: " + error.what());
  } catch (...) {
    Log::Error(prefix + "a non-standard exception ended the task");
  }
}
