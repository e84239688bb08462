// The whole game on a disk that fails, fills up or dies between two writes: it plays on, says so once, never
// replaces a good file with a bad one, writes the newest state once the disk takes it again, and the settings and
// the save file always hold one and the same moment.
#include <sys/mount.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "automation/script_runner.h"
#include "e2e/headless_runner.h"
#include "platform/file_faults.h"
#include "support/scratch_folder.h"

namespace {

const std::string kSaveName = "Kurogane Works.yamikin.savedata.json";
const std::string kDialogs = "Main/Canvas/SafeArea/Dialogs/";

// The game in this process on a data folder of the test's choosing (a copy of the example player: tutorial done,
// five mats filled, three districts open).
class GameOn {
 public:
  explicit GameOn(const std::filesystem::path& data, const std::string& now = "2026/01/01 09:00:00")
      : runner_(Options(data, now), out_, err_) {
    std::istringstream nothing;
    EXPECT_EQ(runner_.Run(nothing, "launch"), 0) << err_.str();
  }
  void Run(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty()) continue;
      ASSERT_TRUE(runner_.Execute(line)) << line << "\n" << err_.str();
    }
  }
  nlohmann::json Dump() {
    out_.str("");
    Run("dump");
    return nlohmann::json::parse(out_.str(), nullptr, false);
  }

 private:
  static GameOptions Options(const std::filesystem::path& data, const std::string& now) {
    GameOptions options;
    options.dataFolder = data;
    options.clockStart = DateTime::ParseDisplayText(now);
    return options;
  }
  std::ostringstream out_;
  std::ostringstream err_;
  ScriptRunner runner_;
};

std::filesystem::path ExamplePlayer(const std::filesystem::path& where) {
  const auto data = where / "data";
  std::filesystem::copy(std::filesystem::path(YAMIKIN_SOURCE_DIR) / "docs/examples/player-data", data,
                        std::filesystem::copy_options::recursive);
  return data;
}

int Money(const nlohmann::json& dump) { return dump["game"]["player"]["money"].get<int>(); }

int Sold(const nlohmann::json& dump) {
  if (!dump["settings"].contains("salesDictionary")) return 0;
  const auto tallies = nlohmann::json::parse(dump["settings"]["salesDictionary"]["value"].get<std::string>());
  int sold = 0;
  for (const auto& n : tallies["values"]) sold += n.get<int>();
  return sold;
}

int Lines(const nlohmann::json& dump, const std::string& fragment) {
  int count = 0;
  for (const auto& line : dump["log"]) count += line.get<std::string>().find(fragment) != std::string::npos ? 1 : 0;
  return count;
}

// The stores' files as the game reads them, against the dump's view of the stores: the same keys and values.
void ExpectFilesHoldTheDump(const std::filesystem::path& data, const nlohmann::json& dump) {
  const auto settings = nlohmann::json::parse(ScratchFolder::ReadText(data / "settings.json"));
  ASSERT_EQ(settings.size(), dump["settings"].size());
  for (const auto& [key, entry] : dump["settings"].items()) {
    EXPECT_EQ(settings[key]["v"], entry["value"]) << key;
  }
  const auto save = nlohmann::json::parse(ScratchFolder::ReadText(data / kSaveName));
  ASSERT_EQ(save["keys"].size(), dump["saveFile"].size());
  for (std::size_t i = 0; i < save["keys"].size(); ++i) {
    EXPECT_EQ(save["values"][i], dump["saveFile"][save["keys"][i].get<std::string>()]) << save["keys"][i];
  }
}

struct Files {
  std::string settings;
  std::string save;
};

Files Read(const std::filesystem::path& data) {
  return {ScratchFolder::ReadText(data / "settings.json"), ScratchFolder::ReadText(data / kSaveName)};
}

// A minute of the market: shoppers buy, every sale is saved.
const std::string kOpen = kOpenMain + "wait 2\n";

// Plays twenty seconds of sales on a disk that refuses writes (however `refuse` makes it so), then gives the disk
// back and checks what the game did through it.
template <class Refuse, class GiveBack>
void PlayThroughABadDisk(const std::filesystem::path& data, Refuse refuse, GiveBack giveBack) {
  GameOn game(data);
  game.Run(kOpen);
  const nlohmann::json before = game.Dump();
  const Files good = Read(data);
  refuse();
  game.Run("wait 20\n");
  const nlohmann::json during = game.Dump();
  EXPECT_GT(Sold(during), Sold(before)) << "the shoppers went on buying";
  EXPECT_GT(Money(during), Money(before));
  EXPECT_GE(Lines(during, "file not written"), 1);
  EXPECT_LE(Lines(during, "file not written"), 2) << "once per file, not once per frame";
  const Files kept = Read(data);
  EXPECT_EQ(kept.settings, good.settings) << "the good file stays as it was";
  EXPECT_EQ(kept.save, good.save);
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
  game.Run("wait 5\n");
  EXPECT_EQ(Lines(game.Dump(), "file not written"), 0) << "still failing, not said again";

  giveBack();
  game.Run("wait 3\n");
  const nlohmann::json after = game.Dump();
  EXPECT_GE(Lines(after, "file written again"), 1);
  ExpectFilesHoldTheDump(data, after);
}

}  // namespace

TEST(WriteFaultsEndToEnd, InjectedDiskErrorsLeaveTheGamePlayingAndItsFilesWholeUntilTheDiskRecovers) {
  struct Case {
    const char* what;
    FileFaults::Step step;
    int error;
  };
  for (const Case& c : {Case{"no space", FileFaults::Step::Write, ENOSPC}, Case{"I/O error", FileFaults::Step::Write, EIO},
                        Case{"a failing rename", FileFaults::Step::Rename, EIO}}) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const auto data = ExamplePlayer(folder.Path());
    std::unique_ptr<FileFaults::Scope> sick;
    PlayThroughABadDisk(
        data,
        [&] {
          sick = std::make_unique<FileFaults::Scope>(
              [&c](FileFaults::Step step, const std::filesystem::path&) { return step == c.step ? c.error : 0; });
        },
        [&] { sick.reset(); });
  }
}

// The data folder on a small file system of its own, filled to the last byte while the game runs.
TEST(WriteFaultsEndToEnd, AReallyFullFileSystemLeavesTheFilesWholeAndTheNewestStateLandsOnceThereIsRoom) {
  ScratchFolder folder;
  const auto disk = folder / "disk";
  std::filesystem::create_directories(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << "): needs root";
  }
  {
    const auto data = ExamplePlayer(disk);
    const auto filler = disk / "filler";
    PlayThroughABadDisk(
        data,
        [&] {
          std::ofstream out(filler, std::ios::binary);
          const std::string block(4096, 'x');
          while (out.write(block.data(), block.size()) && out.flush()) {
          }
        },
        [&] { std::filesystem::remove(filler); });
  }
  ::umount2(disk.c_str(), MNT_DETACH);
}

// The offline sum credited: the money lands in the settings and the cleared record in the save file. The process
// dies after each number of finished file replacements in turn; the next start on what it left finds the sum paid
// once or still waiting, never paid twice nor lost.
TEST(WriteFaultsEndToEnd, ADeathBetweenTheTwoFilesOfACreditNeitherPaysTwiceNorLoses) {
  bool creditSeen = false;
  bool waitingSeen = false;
  for (int renames = 0; renames <= 6; ++renames) {
    SCOPED_TRACE(std::to_string(renames) + " files replaced before the death");
    ScratchFolder folder;
    const auto data = ExamplePlayer(folder.Path());
    const auto copy = folder / "after";
    int before = 0;
    std::string clock;
    {
      GameOn game(data);
      // A day away sells every mat out: no sale of the market can mix in afterwards.
      game.Run(kOpen + "pause\nclock +86400\nresume\nwait 1\n");
      const nlohmann::json shown = game.Dump();
      ASSERT_EQ(shown["dialogs"].size(), 1u) << shown["dialogs"].dump();
      const int pending = shown["game"]["announcements"]["pendingSales"]["sum"].get<int>();
      ASSERT_GT(pending, 0);
      before = Money(shown) + pending;
      std::atomic<int> done{0};
      const FileFaults::Scope dying([&done, renames](FileFaults::Step step, const std::filesystem::path&) {
        if (done.load() >= renames) return EIO;
        if (step == FileFaults::Step::Rename) ++done;
        return 0;
      });
      game.Run("press " + kDialogs + "SaleDialog/Panel/TakeButton\nrelease\nwait 2\n");
      clock = game.Dump()["clock"].get<std::string>();
      std::filesystem::create_directories(copy);
      for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().filename() != "instance.lock") std::filesystem::copy(entry.path(), copy / entry.path().filename());
      }
    }
    GameOn next(copy, clock);
    next.Run(kOpen);
    const nlohmann::json found = next.Dump();
    const int waiting = found["game"]["announcements"]["pendingSales"]["sum"].get<int>();
    EXPECT_EQ(Money(found) + waiting, before) << "money " << Money(found) << ", waiting " << waiting;
    creditSeen = creditSeen || waiting == 0;
    waitingSeen = waitingSeen || waiting > 0;
  }
  EXPECT_TRUE(creditSeen && waitingSeen) << "the deaths span the credit's writes";
}

// Goods laid out from the belongings (settings) onto a mat (save file), then the process killed before any flush,
// pause or quit: the next start holds them in one place, not in both nor in neither.
TEST(WriteFaultsEndToEnd, GoodsLaidOutBeforeAKillAreInTheBelongingsOrOnTheMatOnce) {
  ScratchFolder folder;
  const auto data = ExamplePlayer(folder.Path());
  GameOn game(data);
  game.Run(kOpenMain + "click Main/Canvas/SafeArea/Tabs/Shop\nwait 0.5\n");
  const nlohmann::json before = game.Dump();
  const auto total = [](const nlohmann::json& dump) {
    int units = 0;
    for (const auto& [item, count] : dump["game"]["belongings"].items()) units += count.get<int>();
    for (const auto& mat : dump["game"]["mats"]) units += mat["count"].get<int>();
    return units + Sold(dump);
  };
  game.Run("click Main/Canvas/SafeArea/Tabs/Sale\npress Main/Canvas/SafeArea/Screens/Sale/Market/Mat5\nrelease\n"
           "wait 0.4\npress Main/Canvas/SafeArea/Belongings/AutoSelectButton\nrelease\nkill\nstart\n" + kOpenMain +
           "click Main/Canvas/SafeArea/Tabs/Shop\n");
  const nlohmann::json after = game.Dump();
  EXPECT_EQ(after["game"]["mats"][5]["count"].get<int>() > 0, true) << "the sixth mat was filled";
  EXPECT_EQ(total(after), total(before));
}
