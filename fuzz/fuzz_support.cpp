#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/log.h"

namespace fuzz {

namespace {

class NullLogSink : public LogSink {
 public:
  void Write(const LogLine&) override {}
};

class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
    path_ = base / ("yamikin-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& Fresh() {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
    return path_;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace

void SilenceLog() {
  static NullLogSink sink;
  Log::SetSink(&sink);
}

std::filesystem::path ShippedData() { return YAMIKIN_DEFAULT_ASSET_DIR; }

const Catalogue& ShippedCatalogue() {
  static const Catalogue catalogue = Catalogue::Load(ShippedData());
  return catalogue;
}

const std::filesystem::path& FreshScratchFolder() {
  static ScratchFolder folder;
  return folder.Fresh();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) Finding("cannot write the scratch file " + file.string());
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
