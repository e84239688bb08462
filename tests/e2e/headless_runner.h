#pragma once
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// A run that hangs (a store blocked in open, say) ends after this long with exit code 124 instead of stalling the
// whole test suite.
// From the app's launch into the game scene, as a player taps through the title.
inline const std::string kOpenMain = "wait 0.5\nclick Title/Canvas/StartButton\nwait 0.5\n";
// From the launch of a --debug start into normal play: the debug reset counts the tutorial as finished, and the
// restart lets every manager start as in a finished player's game.
inline const std::string kNormalPlay =
    kOpenMain + "press Main/Canvas/SafeArea/Debug/ResetButton\nrelease\nrestart\n" + kOpenMain;

constexpr const char* kHeadlessTimeout = "timeout 120 ";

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
  const std::string command = std::string(kHeadlessTimeout) + "'" + YAMIKIN_HEADLESS_BIN + "' --data-dir '" +
                              dataDir.string() + "' --seed 1 --now '" + now + "' " + extraOptions + " '" +
                              scriptPath.string() + "' 2>&1";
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

// A headless run fed line by line on its standard input, for tests that act while the game is running (a second
// game on the same folder, a disk that fails before the quit). Output and errors go to a file beside the data folder.
class HeadlessSession {
 public:
  // `extraOptions` go on the command line as they stand, as for RunHeadless.
  explicit HeadlessSession(const std::filesystem::path& dataDir, const std::string& now = "2026/01/01 09:00:00",
                           const std::string& extraOptions = "")
      : output_(dataDir.parent_path() / (dataDir.filename().string() + "-session.txt")) {
    const std::string command = std::string(kHeadlessTimeout) + "'" + YAMIKIN_HEADLESS_BIN + "' --data-dir '" +
                                dataDir.string() + "' --seed 1 --now '" + now + "' " + extraOptions + " - > '" +
                                output_.string() + "' 2>&1";
    pipe_ = popen(command.c_str(), "w");
  }
  ~HeadlessSession() { Finish(); }
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  bool Started() const { return pipe_ != nullptr; }
  void Send(const std::string& line) {
    if (pipe_ == nullptr) return;
    std::fputs((line + "\n").c_str(), pipe_);
    std::fflush(pipe_);
  }
  // Sends `dump` and waits until its line has come out: the game is then running and idle, waiting for input.
  bool DumpAndWait(std::chrono::seconds patience = std::chrono::seconds(60)) {
    const std::size_t before = Dumps();
    Send("dump");
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (Dumps() > before) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Sends each line of `script`.
  void SendScript(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) Send(line);
  }
  // The JSON of the last "dump" printed so far (null before any).
  nlohmann::json LastDump() const {
    std::istringstream lines(CompleteLines());
    std::string last;
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.front() == '{') last = line;
    }
    return last.empty() ? nlohmann::json() : nlohmann::json::parse(last, nullptr, false);
  }
  // Ends the script (the game quits) and gives the exit code; the output stays readable through Output().
  int Finish() {
    if (pipe_ != nullptr) {
      const int status = pclose(pipe_);
      pipe_ = nullptr;
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitCode_;
  }
  std::string Output() const {
    std::ifstream in(output_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  // The output up to its last line break: a dump still being written is not a dump yet.
  std::string CompleteLines() const {
    const std::string output = Output();
    const std::size_t end = output.rfind('\n');
    return end == std::string::npos ? std::string() : output.substr(0, end + 1);
  }
  std::size_t Dumps() const {
    std::istringstream lines(CompleteLines());
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) count += !line.empty() && line.front() == '{' ? 1 : 0;
    return count;
  }

  std::filesystem::path output_;
  FILE* pipe_ = nullptr;
  int exitCode_ = -1;
};
