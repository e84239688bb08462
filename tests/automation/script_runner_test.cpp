#include "automation/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

struct ScriptRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

GameOptions Options(const ScratchFolder& folder) {
  GameOptions options;
  options.dataFolder = folder / "data";
  // With a fixed start, the dumped clock depends only on the waits and clock steps of the script.
  options.clockStart = DateTime::ParseDisplayText("2026/01/01 09:00:00");
  return options;
}

ScriptRun RunScript(const std::string& script) {
  ScratchFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  ScriptRun run;
  {
    // The runner ends with this block, before its streams are copied, so messages from its
    // shutdown are returned too.
    ScriptRunner runner(Options(folder), out, err);
    std::istringstream in(script);
    run.exitCode = runner.Run(in, "check.txt");
  }
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace

TEST(ScriptRunner, DecimalWaitsAndClockStepsMoveTheGameAndTheDeviceClock) {
  const ScriptRun run = RunScript("wait 1.5\nclock +3600.5\nclock -60\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  EXPECT_NEAR(dump["time"].get<double>(), 1.5, 1e-6);
  // The wait adds 1.5 s, the steps add 3600.5 s and take 60 s away: 3542 s after 09:00:00.
  EXPECT_EQ(dump["clock"], "2026/01/01 09:59:02");
}

TEST(ScriptRunner, NumbersOutOfFormOrBeyondTheLimitsStopTheScriptAtTheirLine) {
  // `wait 1e9` once ran thirty years of frames and `wait 0x10` sixteen seconds.
  const std::vector<std::string> refused = {
      "wait 1e9",   "wait 0x10",   "wait -1",     "wait inf",          "wait 86400.5",      "wait 100000",
      "clock +1e3", "clock +0x10", "clock 3600",  "clock +3155760001", "clock -3155760001",
  };
  for (const std::string& line : refused) {
    const ScriptRun run = RunScript("wait 0.1\n" + line + "\ndump\n");
    EXPECT_EQ(run.exitCode, 2) << line;
    EXPECT_NE(run.err.find("check.txt:2: " + line), std::string::npos) << line << "\n" << run.err;
    EXPECT_EQ(run.out, "") << line << ": the script ran on";
  }
}

TEST(ScriptRunner, ClockStepsUpToAHundredYearsAreAccepted) {
  // 3155760000 is 100 × 365.25 × 86400 seconds. The second step takes back the first, so the clock
  // has to show its start again.
  const ScriptRun run = RunScript("clock +3155760000\nclock -3155760000\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["clock"], "2026/01/01 09:00:00");
}

// The clock set to a moment, and moved while the game is closed: `quit` and `kill` leave it where it stands, the
// moves meanwhile count, and the next `start` finds it there.
TEST(ScriptRunner, TheClockIsSetToAMomentAndMovesWhileTheGameIsClosed) {
  const ScriptRun run = RunScript(
      "clock 2099/12/31 23:59:59\ndump\nquit\nclock +1\nclock -3600\nstart\ndump\nkill\n"
      "clock 1970/01/01 00:00:00\nstart\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::istringstream lines(run.out);
  std::vector<std::string> clocks;
  for (std::string line; std::getline(lines, line);) clocks.push_back(nlohmann::json::parse(line)["clock"]);
  EXPECT_EQ(clocks, (std::vector<std::string>{"2099/12/31 23:59:59", "2099/12/31 23:00:00", "1970/01/01 00:00:00"}));
}

TEST(ScriptRunner, AFolderGivenAsTheScriptIsRefusedBeforeTheGameStarts) {
  ScratchFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner(Options(folder), out, err);
  EXPECT_EQ(runner.RunFile(folder.Path().string()), 2);
  EXPECT_EQ(runner.app(), nullptr);
  EXPECT_NE(err.str().find("is a folder"), std::string::npos) << err.str();
  // The same runner takes another RunFile after a refusal. err still holds the first message, so
  // each search looks for a phrase of its own.
  EXPECT_EQ(runner.RunFile((folder / "missing.txt").string()), 2);
  EXPECT_NE(err.str().find("cannot read the script"), std::string::npos) << err.str();
}

TEST(ScriptRunner, LinesNotUnderstoodStopTheScriptWithTheirReason) {
  const std::string generic = "unknown command or wrong arguments";
  struct Case {
    std::string script;  // the last line is the one refused
    int line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"jump", 1, generic},
      {"wait", 1, generic},
      {"wait 1 2", 1, generic},
      {"press", 1, generic},
      {"press Title/Nowhere", 1, "no object at 'Title/Nowhere' (see 'list')"},
      {"drag Title/Canvas/StartButton", 1, "drag needs a held pointer: 'press' first"},
      {"release", 1, "release needs a held pointer"},
      {"release now", 1, generic},
      {"pause now", 1, generic},
      {"dump all", 1, generic},
      {"network maybe", 1, generic},
      {"language", 1, generic},
      {"ads fill maybe", 1, generic},
      {"ads next later", 1, generic},
      {"purchase gem00 maybe", 1, generic},
      {"purchase gem00 fail", 1, "purchase PRODUCT fail REASON"},
      {"purchase gem00 fail Bogus", 1, "unknown purchase failure reason 'Bogus'"},
      {"remote fetch later", 1, "remote fetch ok|fail|throttle"},
      {"remote greeting", 1, generic},
      {"start", 1, "the game is already running"},
      {"kill\nwait 1", 2, "'wait' needs a running game: the app was killed or quit; use 'start'"},
      {"kill\nrestart", 2, "'restart' needs a running game"},
      {"kill\nfrobnicate", 2, generic},  // a typo is a typo, whether the game runs or not
      {"kill\nnetwork maybe", 2, generic},
      {"quit now", 1, generic},
      {"quit\nquit", 2, "'quit' needs a running game"},
      {"clock 2026/02/30 09:00:00", 1, "clock takes +SECONDS, -SECONDS or a moment \"YYYY/MM/DD hh:mm:ss\""},
      {"clock 2026/01/01 09:00", 1, "clock takes +SECONDS, -SECONDS or a moment"},
      {"clock 2026/01/01 09:00:00 +1", 1, generic},
  };
  for (const Case& c : cases) {
    const ScriptRun run = RunScript(c.script + "\ndump\n");
    const std::string refused = c.script.substr(c.script.rfind('\n') + 1);
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(run.err.find("error: " + c.reason), std::string::npos) << c.script << "\n" << run.err;
    EXPECT_NE(run.err.find("check.txt:" + std::to_string(c.line) + ": " + refused), std::string::npos)
        << c.script << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.script << ": the script ran on";
  }
}

TEST(ScriptRunner, TheWorldsSettingsReachTheDeviceAndOutlastAKill) {
  ScratchFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner(Options(folder), out, err);
  // Network and language are set before the kill and read after the start, so they have to outlive
  // the first game.
  std::istringstream script("network off\nlanguage en\nkill\nstart\npause\n");
  ASSERT_EQ(runner.Run(script, "check.txt"), 0) << err.str();
  // Taken only after the script has run, because the kill and start in it replace the running
  // game.
  Engine& engine = runner.app()->engine();
  EXPECT_FALSE(engine.device().IsNetworkReachable());
  EXPECT_EQ(engine.device().SystemLanguage(), "en");
  EXPECT_TRUE(engine.IsPaused());
  ASSERT_TRUE(runner.Execute("resume"));
  EXPECT_FALSE(engine.IsPaused());
  ASSERT_TRUE(runner.Execute("network on"));
  EXPECT_TRUE(engine.device().IsNetworkReachable());
}

TEST(ScriptRunner, RemoteValuesTakeTheRestOfTheLineAndTheNextFetchEndsAsScripted) {
  ScratchFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner(Options(folder), out, err);
  // The spaces around the value are dropped and the three inside it are kept, as the last check of
  // this test shows.
  std::istringstream script("remote greeting  hello   there \nremote fetch fail\n");
  ASSERT_EQ(runner.Run(script, "check.txt"), 0) << err.str();
  RemoteConfig& remote = runner.app()->engine().remoteConfig();
  std::vector<RemoteFetchEnd> ends;
  // The wait gives the fetch game time to end before its result is read. A failed ASSERT in here
  // leaves only the lambda, not the test.
  const auto fetch = [&] {
    remote.Fetch(0.0, [&ends](RemoteFetchEnd end) { ends.push_back(end); });
    ASSERT_TRUE(runner.Execute("wait 0.1")) << err.str();
  };
  fetch();
  EXPECT_EQ(remote.Info().failure, RemoteFetchFailure::Error);
  ASSERT_TRUE(runner.Execute("remote fetch throttle"));
  fetch();
  EXPECT_EQ(remote.Info().failure, RemoteFetchFailure::Throttled);
  ASSERT_TRUE(runner.Execute("clock +86400"));
  ASSERT_TRUE(runner.Execute("remote fetch ok"));
  fetch();
  EXPECT_EQ(ends, (std::vector<RemoteFetchEnd>{RemoteFetchEnd::Faulted, RemoteFetchEnd::Faulted,
                                                RemoteFetchEnd::Completed}));
  remote.Activate();
  EXPECT_EQ(remote.Value("greeting"), "hello   there");
}

// A front end that goes on with the game after the script (the window's --script) quits it through the runner: the
// stores are on the disk when that returns, and the runner's own end then has nothing left to stop.
TEST(ScriptRunner, QuittingTheAppAfterTheScriptWritesTheStoresAndLeavesNothingRunning) {
  ScratchFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  {
    ScriptRunner runner(Options(folder), out, err);
    // In the game scene, whose player counters go into the settings.
    std::istringstream script("wait 0.5\nclick Title/Canvas/StartButton\nwait 0.5\n");
    ASSERT_EQ(runner.Run(script, "check.txt"), 0) << err.str();
    ASSERT_NE(runner.app(), nullptr);
    EXPECT_TRUE(runner.QuitApp());
    EXPECT_EQ(runner.app(), nullptr);
    // Read while the runner still exists, so it is QuitApp and not the runner's destructor that
    // has to have written the file.
    std::ifstream settings(folder / "data" / "settings.json");
    const std::string written((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("\"gem\""), std::string::npos) << written;
    EXPECT_TRUE(runner.QuitApp()) << "a second quit finds nothing to stop";
  }
  // Checked after the block, so that anything the runner's destructor reports counts as well.
  EXPECT_EQ(err.str(), "");
}
