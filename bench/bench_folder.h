#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/file_write_queue.h"

// A benchmark run's data folder, under YAMIKIN_BENCH_DIR when set (to measure another disk) or the temporary
// folder, removed once everything written into it has landed.
class BenchFolder {
 public:
  explicit BenchFolder(const std::string& name)
      : path_(Root() / ("yamikin-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    FileWriteQueue::Shared().Drain();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  static std::filesystem::path Root() {
    const char* root = std::getenv("YAMIKIN_BENCH_DIR");
    return root != nullptr && root[0] != '\0' ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
};
