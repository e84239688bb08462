#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

// The few threads the window's start-up work runs on (opening fonts, reading the sprites, preparing the first
// frame's pictures and lettering), sized to the cores this process may use. With two cores or fewer there are no
// workers at all: a task then runs on the submitting thread, there and then, so the work is done once, in order,
// with no hand-offs.
//
//   WorkerPool pool(WorkerPool::WorkersFor(WorkerPool::AvailableCores()));
//   std::future<void> sprites = pool.Submit([&] { catalogue = Load(); });
//   ...  // other work on this thread meanwhile
//   sprites.get();  // rethrows what the task threw
//
// Tasks start in the order they were submitted. A task may wait for a task submitted before it (the fonts' loading,
// say), never for a later one: then every wait ends, however few workers there are. The destructor runs what is
// still queued and joins the workers.
class WorkerPool {
 public:
  // Cores this process may run on: the CPU affinity mask (so `taskset -c 0,1` counts as two), else the hardware's
  // count; at least 1.
  static int AvailableCores();
  // Workers for a machine with this many cores: none with two or fewer, else one fewer than the cores, at most
  // kMostWorkers (the start-up work has no more than that many independent pieces worth a thread).
  static int WorkersFor(int cores);
  static constexpr int kMostWorkers = 3;

  explicit WorkerPool(int workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int Workers() const { return static_cast<int>(threads_.size()); }
  // Runs `task` on a worker, or here and now when there are none; the future is ready once it has run.
  std::future<void> Submit(std::function<void()> task);

 private:
  void Work();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::packaged_task<void()>> tasks_;
  bool stopping_ = false;
};
