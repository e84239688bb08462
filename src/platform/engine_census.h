#pragma once
#include <cstddef>

// What the engine holds at one moment, over every loaded scene. Leak checks compare two: a piece of play that has
// finished (a window closed, a collection taken, a tab left in the middle of either) must leave no object, task,
// timer or tween behind.
//   const EngineCensus before = engine.Census();
//   ... play ...
//   EXPECT_EQ(engine.Census(), before);
struct EngineCensus {
  std::size_t objects = 0;
  std::size_t components = 0;
  std::size_t tasks = 0;    // running TimedTasks
  std::size_t timers = 0;   // one-shot and repeating timers still to fire
  std::size_t tweens = 0;   // running tweens (a sequence counts once)

  bool operator==(const EngineCensus&) const = default;
};
