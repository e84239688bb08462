/*
 * Runs whole command scripts through HeadlessDriver and checks the exit code, the dump on the
 * output stream and the messages on the error stream. RunScript gives each script its own
 * ScratchFolder and a fixed clock start, so clock results can be compared exactly. The last test
 * calls RunFile directly, because it also looks at app() after a refusal.
 */
#include "automation/headless_driver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

struct DriverRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

GameOptions Options(const ScratchFolder& folder) {
  GameOptions options;
  options.dataFolder = folder / "data";
  options.clockStart = DateTime::ParseDisplayText("2026/01/01 09:00:00");
  return options;
}

DriverRun RunScript(const std::string& script) {
  ScratchFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  DriverRun run;
  {
    // The inner block destroys the driver before the streams are read and before the folder goes,
    // so whatever it writes while ending is still part of out and err.
    HeadlessDriver driver(Options(folder), out, err);
    std::istringstream in(script);
    run.exitCode = driver.Run(in, "check.txt");
  }
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace

TEST(HeadlessDriver, DecimalWaitsAndClockStepsMoveTheGameAndTheDeviceClock) {
  const DriverRun run = RunScript("wait 1.5\nclock +3600.5\nclock -60\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  EXPECT_NEAR(dump["time"].get<double>(), 1.5, 1e-6);
  // 1.5 + 3600.5 − 60 = 3542 seconds after 09:00:00, which is 59 minutes and 2 seconds. The two
  // halves make a whole second only together.
  EXPECT_EQ(dump["clock"], "2026/01/01 09:59:02");
}

TEST(HeadlessDriver, NumbersOutOfFormOrBeyondTheLimitsStopTheScriptAtTheirLine) {
  // `wait 1e9` once ran thirty years of frames and `wait 0x10` sixteen seconds.
  const std::vector<std::string> refused = {
      "wait 1e9",   "wait 0x10",   "wait -1",     "wait inf",          "wait 86400.5",      "wait 100000",
      "clock +1e3", "clock +0x10", "clock 3600",  "clock +3155760001", "clock -3155760001",
  };
  for (const std::string& line : refused) {
    // The refused line stands second of three: the wait before it has to pass, and the dump after
    // it would fill the output if the script went on.
    const DriverRun run = RunScript("wait 0.1\n" + line + "\ndump\n");
    EXPECT_EQ(run.exitCode, 2) << line;
    EXPECT_NE(run.err.find("check.txt:2: " + line), std::string::npos) << line << "\n" << run.err;
    EXPECT_EQ(run.out, "") << line << ": the script ran on";
  }
}

TEST(HeadlessDriver, ClockStepsUpToAHundredYearsAreAccepted) {
  const DriverRun run = RunScript("clock +3155760000\nclock -3155760000\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["clock"], "2026/01/01 09:00:00");
}

TEST(HeadlessDriver, AFolderGivenAsTheScriptIsRefusedBeforeTheGameStarts) {
  ScratchFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  HeadlessDriver driver(Options(folder), out, err);
  EXPECT_EQ(driver.RunFile(folder.Path().string()), 2);
  EXPECT_EQ(driver.app(), nullptr);
  EXPECT_NE(err.str().find("is a folder"), std::string::npos) << err.str();
  EXPECT_EQ(driver.RunFile((folder / "missing.txt").string()), 2);
  EXPECT_NE(err.str().find("cannot read the script"), std::string::npos) << err.str();
}
