#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Runs the headless driver binary on a script and collects what it printed.
struct HeadlessRun {
  int exitCode = -1;
  std::vector<std::string> lines;
  // The JSON of every "dump", in order.
  std::vector<nlohmann::json> dumps;
  const nlohmann::json& LastDump() const { return dumps.back(); }
};

// Runs the driver on the script at `scriptPath` as it stands (a file, or whatever else the test puts there).
// `extraOptions` go on the command line as they stand (options of our own making, such as "--scene Gallery").
inline HeadlessRun RunHeadlessOn(const std::filesystem::path& dataDir, const std::filesystem::path& scriptPath,
                                 const std::string& now = "2026/01/01 09:00:00", const std::string& extraOptions = "") {
  // Paths are our own temporary folders, quoted; nothing from outside reaches the shell.
  const std::string command = std::string("'") + YAMIKIN_HEADLESS_BIN + "' --data-dir '" + dataDir.string() +
                              "' --seed 1 --now '" + now + "' " + extraOptions + " '" + scriptPath.string() + "' 2>&1";
  HeadlessRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string current;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
    current += buffer.data();
    if (!current.empty() && current.back() == '\n') {
      current.pop_back();
      run.lines.push_back(current);
      if (!current.empty() && current.front() == '{') run.dumps.push_back(nlohmann::json::parse(current, nullptr, false));
      current.clear();
    }
  }
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Writes `script` to a file next to the data folder and runs the driver on it.
inline HeadlessRun RunHeadless(const std::filesystem::path& dataDir, const std::string& script,
                               const std::string& now = "2026/01/01 09:00:00", const std::string& extraOptions = "") {
  const std::filesystem::path scriptFile = dataDir.parent_path() / (dataDir.filename().string() + "-script.txt");
  {
    std::ofstream out(scriptFile);
    out << script;
  }
  HeadlessRun run = RunHeadlessOn(dataDir, scriptFile, now, extraOptions);
  std::filesystem::remove(scriptFile);
  return run;
}
