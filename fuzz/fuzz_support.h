#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"

// What the fuzz targets share: the input as text, a quiet log, the shipped catalogues (the story is checked against
// them) and a scratch folder for the stores, which read files only.
namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data), size);
}

// Sends the log nowhere: a loader logs every entry it drops, and thousands of runs a second would drown the
// fuzzer's own report.
void SilenceLog();

// The game's own data folder, as shipped.
std::filesystem::path ShippedData();
const Catalogue& ShippedCatalogue();

// A folder of this process's own, emptied on every call (in memory when the machine has /dev/shm), removed at exit.
const std::filesystem::path& FreshScratchFolder();

// Writes `text` as the whole file, replacing what was there.
void WriteFile(const std::filesystem::path& file, const std::string& text);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Ends the run as a finding: the fuzzer reports the input that led here.
[[noreturn]] void Finding(const std::string& what);

}  // namespace fuzz
