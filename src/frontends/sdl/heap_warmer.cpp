#include "frontends/sdl/heap_warmer.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr std::size_t kPage = 4096;
}  // namespace

HeapWarmer::HeapWarmer(std::size_t bytes, int threads) {
#if defined(__GLIBC__)
  // Blocks this large would otherwise be mapped afresh for each allocation and unmapped when freed, and the top of
  // the heap handed back to the system: both would throw the warmed pages away.
  constexpr int kLargestFromHeap = 256 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestFromHeap);
  block_ = static_cast<char*>(std::malloc(bytes));
  if (block_ == nullptr || threads <= 0) return;
  char* block = block_;
  for (int t = 0; t < threads; ++t) {
    workers_.emplace_back([block, bytes, t, threads] {
      // Writing is what makes the page this process's own (reading would map the shared zero page).
      const std::size_t stride = kPage * static_cast<std::size_t>(threads);
      for (std::size_t at = kPage * static_cast<std::size_t>(t); at < bytes; at += stride) {
        *static_cast<volatile char*>(block + at) = 0;
      }
    });
  }
#else
  (void)bytes;
  (void)threads;
#endif
}

HeapWarmer::~HeapWarmer() { Release(); }

void HeapWarmer::Release() {
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  std::free(block_);
  block_ = nullptr;
}
