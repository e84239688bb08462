/*
 * Gives a test its own data folder on disk to fill with text or JSON, and takes it away again
 * afterwards. The process id and a counter shared by the fixtures of one process keep folders that
 * live side by side apart.
 */
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

// A throw-away folder named "data" (so messages read "data/catalogue/goods.json") in a fresh temporary directory;
// removed with the object.
class DesignerDataFixture {
 public:
  DesignerDataFixture() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("yamikin_data_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // A process id can come round again, so a folder left by a run that died is cleared first.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(Path() / "catalogue");
    std::filesystem::create_directories(Path() / "scene");
  }
  ~DesignerDataFixture() {
    // With an error_code a failed removal does not throw out of the destructor, which would end
    // the process.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  DesignerDataFixture(const DesignerDataFixture&) = delete;
  DesignerDataFixture& operator=(const DesignerDataFixture&) = delete;

  std::filesystem::path Path() const { return root_ / "data"; }

  void Write(const std::string& relative, const std::string& text) const {
    std::ofstream out(Path() / relative, std::ios::binary | std::ios::trunc);
    out << text;
  }
  void Write(const std::string& relative, const nlohmann::json& json) const { Write(relative, json.dump(2)); }

 private:
  std::filesystem::path root_;
};
