#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/headless_runner.h"
#include "platform/app_settings.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace {

const char* const kNow = "2026/01/01 09:00:00";

// Reads through at(), which throws on an absent key, so a setting that was never stored fails the
// test instead of passing for a zero.
int Setting(const nlohmann::json& dump, const std::string& key) {
  return dump.at("settings").at(key).at("value").get<int>();
}

}  // namespace

TEST(StartupEndToEnd, FreshInstallationWipesTheStoreAndMigratesNobody) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  {
    // Left over from an earlier installation whose tutorial never began.
    SettingsStore leftover(data / "settings.json");
    leftover.SetInt("money", 77);
  }
  const HeadlessRun run = RunHeadless(data, kOpenMain + "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.lines.size();
  ASSERT_EQ(run.dumps.size(), 1u);
  const auto& dump = run.LastDump();
  EXPECT_EQ(dump["scene"], "Main");
  // The counters start afresh (the shipped initial money is 0) and store themselves at once.
  EXPECT_EQ(Setting(dump, "money"), 0);
  EXPECT_FALSE(dump["settings"].contains("cocosUserChecked"));
}

// The presence of jsb.sqlite is what triggers the migration here; no real database is needed. The
// dumps on both sides of the restart must agree, and a separate later run then shows that changed
// values are left alone.
TEST(StartupEndToEnd, PreviousVersionPlayerIsMigratedOnceOnly) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  ScratchFolder::WriteText(data / "jsb.sqlite", "SQLite format 3");
  const HeadlessRun first = RunHeadless(data, kOpenMain + "dump\nrestart\n" + kOpenMain + "dump\n");
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_EQ(first.dumps.size(), 2u);
  for (const auto& dump : first.dumps) {
    EXPECT_EQ(Setting(dump, "cocosUserChecked"), 1);
    // The notice went up at the first start and is marked shown.
    EXPECT_EQ(Setting(dump, "forCocosUserDialogShowFlag"), 2);
    EXPECT_EQ(Setting(dump, "money"), 10000);
    EXPECT_EQ(Setting(dump, "gem"), 2000);
    EXPECT_EQ(Setting(dump, "tutrialNum"), 4);
  }
  {
    // Played on since: money spent and the notice seen. The old file is still there.
    SettingsStore store(data / "settings.json");
    // 12 is far from the migrated 10000, so a second migration would overwrite it visibly. The
    // gems are not touched here and must still be 2000 afterwards.
    store.SetInt("money", 12);
    store.SetInt("forCocosUserDialogShowFlag", 2);
  }
  const HeadlessRun later = RunHeadless(data, kOpenMain + "dump\n");
  ASSERT_EQ(later.exitCode, 0);
  EXPECT_EQ(Setting(later.LastDump(), "money"), 12);
  EXPECT_EQ(Setting(later.LastDump(), "forCocosUserDialogShowFlag"), 2);
  EXPECT_EQ(Setting(later.LastDump(), "gem"), 2000);
}

// Four dumps follow the notice: open, just pressed, one second later, and after a restart.
TEST(StartupEndToEnd, MigratedPlayerSeesTheNoticeOnceAndClosesItWithOk) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  ScratchFolder::WriteText(data / "jsb.sqlite", "SQLite format 3");
  const std::string notice = "Main/Canvas/SafeArea/Dialogs/ForCocosUserDialog";
  const HeadlessRun run = RunHeadless(data, kOpenMain +
                                                "dump\n"
                                                "press " + notice + "/Panel/OkButton\nrelease\n"
                                                "dump\n"
                                                "wait 1\n"
                                                "dump\n"
                                                "restart\n" +
                                                kOpenMain + "dump\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.dumps.size(), 4u);
  const auto shown = [](const nlohmann::json& dump) { return dump["dialogs"].get<std::vector<std::string>>(); };
  // The carried-over money passes the review goal at once: its request waits under the notice.
  const std::string review = "Main/Canvas/SafeArea/Dialogs/ReviewDialog";
  // The comparison is ordered: the review request comes first in the list and the notice, lying
  // over it, last.
  const std::vector<std::string> both{review, notice};
  EXPECT_EQ(shown(run.dumps[0]), both);
  const std::string body = run.dumps[0]["texts"].value(notice + "/Panel/Text", "");
  // Money is counted in units of 万円, so the migrated 10000 reads as 1億円 (10000 x 10000 yen), and
  // the 2000 gems read as 2000本. If the text is absent, the body is empty and both searches fail.
  EXPECT_NE(body.find("1億円"), std::string::npos) << body;
  EXPECT_NE(body.find("2000本"), std::string::npos) << body;
  // Pressed: the tap sound, and the window stays up while it shrinks.
  EXPECT_EQ(shown(run.dumps[1]), both);
  EXPECT_NE(std::find(run.dumps[1]["audio"].begin(), run.dumps[1]["audio"].end(), "effect 0"),
            run.dumps[1]["audio"].end());
  // A second is enough for the closing animation to end; only the request beneath is left.
  EXPECT_EQ(shown(run.dumps[2]), std::vector<std::string>{review});
  // The next start: no notice, although the old file is still there.
  EXPECT_TRUE(shown(run.dumps[3]).empty());
  EXPECT_EQ(Setting(run.dumps[3], "forCocosUserDialogShowFlag"), 2);
}

TEST(StartupEndToEnd, SpeedButtonCyclesThroughTheSpeedList) {
  ScratchFolder folder;
  std::string script = kOpenMain;
  // One press for each of the four entries, so the last one has to wrap round to the start of the
  // list. A dump after each press records every step.
  for (int i = 0; i < 4; ++i) script += "press Main/Canvas/SafeArea/Debug/SpeedButton\nrelease\ndump\n";
  const HeadlessRun run = RunHeadless(folder / "data", script, kNow, "--debug");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.dumps.size(), 4u);
  std::vector<std::string> shown;
  std::vector<double> scales;
  for (const auto& dump : run.dumps) {
    shown.push_back(dump["texts"]["Main/Canvas/SafeArea/Debug/SpeedText"]);
    scales.push_back(dump["timeScale"]);
  }
  // The shipped list is (1, 2, 4, 10): the first press selects the second entry.
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "4", "10", "1"}));
  // The label and the time scale are compared separately, since a label could change without the
  // game's speed following it.
  EXPECT_EQ(scales, (std::vector<double>{2, 4, 10, 1}));
}

// Two things are checked in one run. The dump precedes the unknown command, so it is still
// delivered although the run ends with exit code 2.
TEST(StartupEndToEnd, KilledAppKeepsOnlyWhatWasWrittenAndBadScriptsAreReported) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  ScratchFolder::WriteText(data / "jsb.sqlite", "old");
  // The migration's values are written with the frame they were set in, without a flush, pause or quit: a kill
  // after it keeps them, and the next start finds the migrated player.
  const HeadlessRun run = RunHeadless(data, kOpenMain + "kill\nstart\n" + kOpenMain + "dump\nfrobnicate\n");
  EXPECT_EQ(run.exitCode, 2);
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_EQ(Setting(run.LastDump(), "money"), 10000);
  bool reported = false;
  for (const auto& line : run.lines) reported = reported || line.find("frobnicate") != std::string::npos;
  EXPECT_TRUE(reported);
}

// The debug row belongs to a developer's start only, and stays with it through the app's restarts; a player's game
// scene has no Debug object at all (not a hidden one), so pressing a debug control is a script error.
TEST(StartupEndToEnd, OnlyADebugStartBuildsTheDebugRowAndItOutlivesRestartAndKill) {
  // Lists the objects in three launches: the first, one after a restart and one after a kill. The
  // press comes last because in a player's start it is the command that fails the script, and the
  // listings must be out by then.
  const std::string relaunches = kOpenMain + "list\nrestart\n" + kOpenMain + "list\nkill\nstart\n" +
                                 kOpenMain + "list\npress Main/Canvas/SafeArea/Debug/SpeedButton\nrelease\n";
  struct Case {
    const char* options;
    int debugRows;
    int exitCode;
  };
  // A debug start shows the row in 3 listings and exits with 0; a player's start shows it in none
  // and exits with 2 because of the final press.
  for (const Case& c : {Case{"--debug", 3, 0}, Case{"", 0, 2}}) {
    ScratchFolder folder;
    const HeadlessRun run = RunHeadless(folder / "data", relaunches, kNow, c.options);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.options << ": " << (run.lines.empty() ? "" : run.lines.back());
    int headers = 0;
    int debugObjects = 0;
    int debugRows = 0;
    bool refused = false;
    for (const auto& line : run.lines) {
      // rfind with position 0 tests for a prefix. The tab ends the path, so this counts the object
      // itself and not its children. The debugObjects count leaves the tab out and so catches
      // anything whose path begins with Debug, including children without their parent row.
      headers += line.rfind("Main/Canvas/SafeArea/Header\t", 0) == 0 ? 1 : 0;
      debugObjects += line.rfind("Main/Canvas/SafeArea/Debug", 0) == 0 ? 1 : 0;
      debugRows += line.rfind("Main/Canvas/SafeArea/Debug\t", 0) == 0 ? 1 : 0;
      refused = refused || line.find("no object at 'Main/Canvas/SafeArea/Debug/SpeedButton'") != std::string::npos;
    }
    // Each listing was taken in the game scene of a new app.
    EXPECT_EQ(headers, 3) << c.options;
    EXPECT_EQ(debugRows, c.debugRows) << c.options;
    if (c.debugRows == 0) {
      EXPECT_EQ(debugObjects, 0);
      EXPECT_TRUE(refused) << "pressing a debug control in a player's start was not refused";
    }
  }
}

// The two dumps bracket the delay: half a second after the click the game scene is still up, and
// at one and a half seconds the title has taken over.
TEST(StartupEndToEnd, DebugTitleButtonGoesBackToTheTitleASecondLater) {
  ScratchFolder folder;
  const HeadlessRun run = RunHeadless(folder / "data", kOpenMain +
                                                           "click Main/Canvas/SafeArea/Debug/TitleButton\n"
                                                           "wait 0.5\ndump\nwait 1\ndump\n",
                                       kNow, "--debug");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(run.dumps[0]["scene"], "Main");
  EXPECT_EQ(run.dumps[1]["scene"], "Title");
}

// A wait that is far too long, a number in hexadecimal and a folder in place of a script each have
// to end the run with a message instead of hanging or being half understood.
TEST(StartupEndToEnd, ScriptsTheDriverCannotRunSensiblyEndWithExitCodeTwo) {
  ScratchFolder folder;
  const auto data = folder / "data";
  ScratchFolder::WriteText(folder / "long.txt", "wait 0.5\nwait 1e9\n");
  ScratchFolder::WriteText(folder / "hex.txt", "wait 0x10\n");
  std::filesystem::create_directories(folder / "scripts");
  // Pairs a script's name with the text its report must contain. For a bad command that is file,
  // line and command: the long wait stands on the second line of long.txt, hence "long.txt:2".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"long.txt", "long.txt:2: wait 1e9"},
      {"hex.txt", "hex.txt:1: wait 0x10"},
      {"scripts", "is a folder"},
  };
  for (const auto& [script, reported] : cases) {
    const HeadlessRun run = RunHeadlessOn(data, folder / script);
    EXPECT_EQ(run.exitCode, 2) << script;
    bool found = false;
    for (const auto& line : run.lines) found = found || line.find(reported) != std::string::npos;
    EXPECT_TRUE(found) << script << ": nothing says \"" << reported << "\"";
  }
}

namespace {

// Every entry of a folder with its content (links and pipes by kind only) and the time it last changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  // Keyed by file name, so comparing two snapshots reveals added, removed and renamed entries as
  // well as changed ones. Subfolders are not entered.
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // lstat describes a link itself rather than its target, and only regular files are read:
    // opening a pipe that has no writer would block the test.
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    std::string content = S_ISREG(info.st_mode) ? ScratchFolder::ReadText(entry.path()) : "(not a file)";
    // The nanoseconds matter: a file rewritten with identical content still gets a new time, and
    // so counts as touched.
    entries[entry.path().filename()] = std::to_string(info.st_mtim.tv_sec) + "." +
                                       std::to_string(info.st_mtim.tv_nsec) + " " + content;
  }
  return entries;
}

// The save file is named after the company and product in the shipped app settings. Reading them
// from there keeps the tests on the same name as the settings file.
std::filesystem::path SaveFileIn(const std::filesystem::path& data) {
  const AppSettings identity = AppSettings::LoadFile(std::filesystem::path(YAMIKIN_DEFAULT_ASSET_DIR) /
                                                     "app_settings.json");
  return data / (identity.companyName + "." + identity.productName + ".savedata.json");
}

// Searches line by line, so a fragment that spans a line break is not found.
bool Mentions(const std::vector<std::string>& lines, const std::string& fragment) {
  for (const auto& line : lines) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

// Splits a script into the single lines that a session takes. Follow it with DumpAndWait before
// looking at the folder or the output.
void SendLines(HeadlessSession& session, const std::string& lines) {
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) session.Send(line);
}

}  // namespace

// The first game stays alive in its session while a second one is started on the same folder, and
// the folder is compared before and after the attempt.
TEST(StartupEndToEnd, SecondGameOnAFolderInUseIsRefusedAndTouchesNothing) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  ScratchFolder::WriteText(data / "settings.json", "{\n\"money\": {\"t\":\"int\",\"v\":500},\n"
                                                   "\"tutrialNum\": {\"t\":\"int\",\"v\":4}\n}\n");
  ScratchFolder::WriteText(SaveFileIn(data), "{\"keys\":[\"a\"],\"values\":[\"1\"]}\n");

  HeadlessSession first(data);
  ASSERT_TRUE(first.Started());
  SendLines(first, kOpenMain);
  // Waits until the first game has worked through its commands. Taken earlier, the snapshot could
  // miss that game's own start-up writes, which would then be blamed on the second game.
  ASSERT_TRUE(first.DumpAndWait()) << first.Output();
  const auto before = Snapshot(data);

  const HeadlessRun second = RunHeadless(data, kOpenMain + "dump\n");
  // Exit code 1 stands for a refused start, distinct from the 2 of a bad script. No dump may
  // appear, as the script must not have begun.
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_TRUE(Mentions(second.lines, "\"" + data.string() + "\" is in use")) << second.lines.size();
  EXPECT_TRUE(second.dumps.empty());
  EXPECT_EQ(Snapshot(data), before) << "the refused game created, wrote or moved something";

  ASSERT_TRUE(first.DumpAndWait()) << "the first game goes on";
  EXPECT_EQ(first.Finish(), 0) << first.Output();
  const HeadlessRun after = RunHeadless(data, "dump\n");
  EXPECT_EQ(after.exitCode, 0) << "the folder is free again once the first game has quit";
  EXPECT_EQ(Setting(after.LastDump(), "money"), 500);
}

// The mute setting claims to be an int but holds the text "on". Good entries stand on both sides
// of it, so the test shows that reading carries on past the bad one.
TEST(StartupEndToEnd, OneBadSettingCostsThatSettingOnlyAndTheOriginalIsKept) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  const std::string original =
      "{\n\"gem\": {\"t\":\"int\",\"v\":30},\n\"money\": {\"t\":\"int\",\"v\":500},\n"
      "\"seSource.mute\": {\"t\":\"int\",\"v\":\"on\"},\n\"tutrialNum\": {\"t\":\"int\",\"v\":4}\n}\n";
  ScratchFolder::WriteText(data / "settings.json", original);
  const HeadlessRun run = RunHeadless(data, kOpenMain + "dump\n");
  ASSERT_EQ(run.exitCode, 0);
  const auto& dump = run.LastDump();
  EXPECT_EQ(Setting(dump, "tutrialNum"), 4) << "no restart of the tutorial, no wipe";
  EXPECT_EQ(Setting(dump, "money"), 500);
  EXPECT_EQ(Setting(dump, "gem"), 30);
  EXPECT_FALSE(dump["settings"].contains("seSource.mute"));
  EXPECT_NE(dump["log"].dump().find("line 4: key \\\"seSource.mute\\\""), std::string::npos) << dump["log"].dump();
  EXPECT_EQ(ScratchFolder::ReadText(data / "settings.json.broken-1"), original);
}

// Opening a pipe for reading blocks until a writer appears, so a start that simply opened its
// stores would never finish.
TEST(StartupEndToEnd, PipesAtTheStorePathsDoNotHoldUpTheStart) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  ASSERT_EQ(::mkfifo((data / "settings.json").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(SaveFileIn(data).c_str(), 0600), 0);
  const HeadlessRun run = RunHeadless(data, kOpenMain + "dump\n");
  ASSERT_EQ(run.exitCode, 0) << "124: the start hung";
  EXPECT_EQ(run.LastDump()["scene"], "Main");
  // Both pipes must have been moved aside as they were. symlink_status looks at the entry's kind
  // without opening it, so the check cannot block either.
  for (const auto& kept : {data / "settings.json.broken-1", std::filesystem::path(SaveFileIn(data).string() + ".broken-1")}) {
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(kept))) << kept;
  }
  // A regular save file now stands where the pipe was.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(SaveFileIn(data))));
}

TEST(StartupEndToEnd, AStoreThatCannotBeWrittenAtQuitIsReportedAndFailsTheRun) {
  ScratchFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  ScratchFolder::WriteText(data / "jsb.sqlite", "old");  // the migration's player: the game stores every second
  HeadlessSession session(data);
  ASSERT_TRUE(session.Started());
  SendLines(session, kOpenMain);
  ASSERT_TRUE(session.DumpAndWait()) << session.Output();
  // The disk goes bad under the running game: a folder stands where the settings file is to be written.
  std::filesystem::remove(data / "settings.json");
  std::filesystem::create_directories(data / "settings.json" / "inside");
  SendLines(session, "wait 2\n");
  EXPECT_EQ(session.Finish(), 3);
  EXPECT_NE(session.Output().find("error: the settings were not written when the game quit: cannot replace \"" +
                                  (data / "settings.json").string() + "\""),
            std::string::npos)
      << session.Output();
}
