#pragma once
#include <cstddef>
#include <thread>
#include <vector>

// Memory fresh from the system costs a page fault on first touch for every 4 KB (several microseconds each on a
// virtual machine), and the first frame's window surface and textures are megabytes of it. The warmer takes that
// much heap for the thread that builds it, has a few spare threads touch every page while the game loads, and gives
// it back on Release: the heap keeps the pages, so the window and textures made afterwards on that thread find them
// ready. Only where the C library lets the heap keep large blocks (glibc); elsewhere it does nothing.
class HeapWarmer {
 public:
  HeapWarmer(std::size_t bytes, int threads);
  // Releases, if that has not been done.
  ~HeapWarmer();
  HeapWarmer(const HeapWarmer&) = delete;
  HeapWarmer& operator=(const HeapWarmer&) = delete;

  // Waits for the threads and frees the block into the heap. Call it on the thread that built the warmer.
  void Release();

 private:
  char* block_ = nullptr;
  std::vector<std::thread> workers_;
};
