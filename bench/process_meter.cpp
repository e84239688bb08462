// Runs one program and prints what it cost as a whole process: wall time, CPU time (user and system) and peak
// resident memory, in one line a script can read:
//   wall_ms=12.3 cpu_ms=10.1 user_ms=8.0 sys_ms=2.1 peak_rss_kb=45678
// With `--sample SECONDS` it also prints the peak so far every that many seconds while the program runs
// (`at_s=10 peak_rss_kb=...`), to show whether memory keeps growing. The program's own output is passed through.
// Usage: process_meter [--sample SECONDS] PROGRAM [ARGS...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

long PeakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

double Milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  double sampleSeconds = 0.0;
  if (argc > 2 && std::strcmp(argv[1], "--sample") == 0) {
    sampleSeconds = std::strtod(argv[2], nullptr);
    first = 3;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: process_meter [--sample SECONDS] PROGRAM [ARGS...]\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    execvp(argv[first], argv + first);
    std::perror(argv[first]);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  double nextSample = sampleSeconds;
  for (;;) {
    const pid_t done = wait4(child, &status, sampleSeconds > 0.0 ? WNOHANG : 0, &usage);
    if (done == child) break;
    if (done < 0) {
      std::perror("wait4");
      return 2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (elapsed >= nextSample) {
      std::printf("at_s=%.0f peak_rss_kb=%ld\n", nextSample, PeakKilobytes(child));
      std::fflush(stdout);
      nextSample += sampleSeconds;
    }
  }
  const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  const double user = Milliseconds(usage.ru_utime);
  const double sys = Milliseconds(usage.ru_stime);
  std::printf("wall_ms=%.2f cpu_ms=%.2f user_ms=%.2f sys_ms=%.2f peak_rss_kb=%ld\n", wall, user + sys, user, sys,
              usage.ru_maxrss);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 1;
}
