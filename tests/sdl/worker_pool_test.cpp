/*
 * Checks how WorkerPool chooses its number of threads, runs tasks and shuts down. Tasks go in
 * through Submit, which returns a future that carries completion or an exception back to the
 * caller. With no workers the same call does the work itself, so callers need no separate path.
 */
#include "frontends/sdl/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(WorkerPool, WorkersAreSizedToTheCoresAndNoneOnTwoOrFewer) {
  const struct {
    int cores;
    int workers;
  } cases[] = {{1, 0}, {2, 0}, {3, 2}, {4, 3}, {15, 3}, {64, 3}};
  for (const auto& c : cases) EXPECT_EQ(WorkerPool::WorkersFor(c.cores), c.workers) << c.cores << " cores";
  EXPECT_GE(WorkerPool::AvailableCores(), 1);
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  EXPECT_LE(WorkerPool::AvailableCores(), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

TEST(WorkerPool, WithoutWorkersATaskRunsOnTheCallerBeforeSubmitReturns) {
  WorkerPool pool(0);
  EXPECT_EQ(pool.Workers(), 0);
  std::thread::id ranOn;
  std::future<void> done = pool.Submit([&ranOn] { ranOn = std::this_thread::get_id(); });
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  // The exception does not escape from Submit, even though the task runs inside it; get() rethrows
  // it.
  std::future<void> failed = pool.Submit([] { throw std::runtime_error("no sprites"); });
  EXPECT_THROW(failed.get(), std::runtime_error);
}

// Each task waits for the one submitted before it: with one worker that only ends because tasks start in order.
TEST(WorkerPool, TasksStartInOrderSoWaitingForAnEarlierTaskEnds) {
  for (const int workers : {1, 3}) {
    SCOPED_TRACE(workers);
    std::vector<int> order;
    std::mutex orderMutex;
    {
      WorkerPool pool(workers);
      EXPECT_EQ(pool.Workers(), workers);
      std::shared_future<void> previous;
      for (int i = 0; i < 8; ++i) {
        // The earlier future is captured by copy, so it has to be a shared one. For the first task
        // it is still empty, which valid() detects.
        std::shared_future<void> mine = pool.Submit([previous, i, &order, &orderMutex] {
          if (previous.valid()) previous.wait();
          std::lock_guard<std::mutex> lock(orderMutex);
          order.push_back(i);
        }).share();
        previous = mine;
      }
      // The last task waits for its predecessor, and so on down the chain, so this waits for all
      // eight.
      previous.get();
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  }
}

TEST(WorkerPool, TheDestructorRunsWhatIsStillQueued) {
  std::atomic<int> ran{0};
  {
    WorkerPool pool(2);
    // The counter is declared outside the pool's scope, so it outlives every task the destructor
    // still has to run.
    for (int i = 0; i < 50; ++i) pool.Submit([&ran] { ++ran; });
  }
  EXPECT_EQ(ran.load(), 50);
}

}  // namespace
