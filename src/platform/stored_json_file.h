#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// What a store finds at its file when it loads: nothing stored yet, a JSON document (with the text it was read
// from, for line numbers in messages), or the reason the file cannot serve, in which case the store keeps it aside.
// Anything but a regular file is never opened, so a pipe at the path cannot hold the start up.
struct StoredJsonFile {
  enum class State { Missing, Parsed, Broken };

  static StoredJsonFile Read(const std::filesystem::path& file);

  State state = State::Missing;
  std::string text;
  nlohmann::json root;
  std::string problem;
};
