#pragma once
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/coro.h"
#include "platform/task_record.h"
#include "platform/wait.h"

class TaskScheduler;

// A sequence that waits, written as a coroutine and run by a TaskScheduler:
//
//   TimedTask CountDown(int& remaining) {
//     while (remaining > 0) {
//       co_await Wait::Seconds(1);
//       --remaining;
//     }
//   }
//
// A TimedTask does nothing until it is started (scheduler.Start(CountDown(n))) or awaited by another task.
// Awaiting a task runs it inline: it starts at once, and the awaiting task goes on when it finishes; stopping the
// outer task stops it too. An exception escaping a child task comes out of its co_await in the parent; one
// escaping the outermost task is logged and ends that task. Only the waits of Wait and other TimedTasks can be
// awaited.
class TimedTask {
 public:
  class promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  class ChildAwaiter;

  class promise_type {
   public:
    TimedTask get_return_object() noexcept { return TimedTask(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    auto final_suspend() const noexcept { return FinalAwaiter{}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    template <class W>
      requires std::is_base_of_v<task_detail::TaskWait, std::remove_cvref_t<W>>
    W&& await_transform(W&& wait) const noexcept {
      return std::forward<W>(wait);
    }
    ChildAwaiter await_transform(TimedTask&& child) const noexcept;

    task_detail::TaskRecord* Record() const noexcept { return record_; }

   private:
    friend class TimedTask;
    friend class ChildAwaiter;
    friend class TaskScheduler;

    // Hands control back to the awaiting task when this one was awaited, otherwise to the scheduler.
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
#if YAMIKIN_CORO_TAIL_CALLS
      coro::coroutine_handle<> await_suspend(Handle finished) const noexcept {
        coro::coroutine_handle<> next = finished.promise().continuation_;
        if (next) return next;
        return coro::noop_coroutine();
      }
#else
      // Without tail calls the parent is resumed by a plain call. The finished task counts as suspended already,
      // so the parent may destroy it; nothing of it is touched after the call. The call goes through a function
      // that is never inlined: a resume right before the return would be made a tail call all the same.
      void await_suspend(Handle finished) const noexcept {
        coro::coroutine_handle<> next = finished.promise().continuation_;
        if (next) ResumeParent(next);
      }
      [[gnu::noinline]] static void ResumeParent(coro::coroutine_handle<> parent) noexcept { parent.resume(); }
#endif
      void await_resume() const noexcept {}
    };

    task_detail::TaskRecord* record_ = nullptr;
    coro::coroutine_handle<> continuation_;  // the parent to resume when this child finishes after a wait
    std::exception_ptr exception_;
    bool awaited_ = false;  // run as a child of another task
  };

  TimedTask() = default;
  TimedTask(TimedTask&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  TimedTask& operator=(TimedTask&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  TimedTask(const TimedTask&) = delete;
  TimedTask& operator=(const TimedTask&) = delete;
  ~TimedTask() {
    if (handle_) handle_.destroy();
  }

  // False for a moved-from or default-made task.
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  friend class TaskScheduler;
  explicit TimedTask(Handle handle) noexcept : handle_(handle) {}
  Handle Release() noexcept { return std::exchange(handle_, nullptr); }

  Handle handle_;
};

// Runs an awaited task inline; see TimedTask.
class TimedTask::ChildAwaiter {
 public:
  explicit ChildAwaiter(TimedTask child) noexcept : child_(std::move(child)) {}
  bool await_ready() const noexcept { return !child_.handle_; }
  // The child runs by a plain call, not by handing over: a loop over children that finish at once then returns
  // here each time instead of stacking frames. Only a child that really waits hands back to the parent later.
  bool await_suspend(Handle parent) const noexcept {
    Handle child = child_.handle_;
    promise_type& promise = child.promise();
    promise.record_ = parent.promise().record_;
    promise.awaited_ = true;
    child.resume();
    if (child.done()) return false;  // finished at once: the parent goes straight on
    promise.continuation_ = parent;
    return true;
  }
  void await_resume() const {
    if (child_.handle_ && child_.handle_.promise().exception_) {
      std::rethrow_exception(child_.handle_.promise().exception_);
    }
  }

 private:
  TimedTask child_;
};

inline TimedTask::ChildAwaiter TimedTask::promise_type::await_transform(TimedTask&& child) const noexcept {
  return ChildAwaiter(std::move(child));
}

// Users of tasks need the scheduler and handles too.
#include "platform/task_handle.h"
#include "platform/task_scheduler.h"
