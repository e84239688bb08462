#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench_folder.h"
#include "platform/file_write_queue.h"
#include "platform/settings_store.h"
#include "state/save_file.h"
#include "state/save_record.h"

namespace {

struct BagCell {
  std::int32_t id = -1;
};
YAMIKIN_SAVE_RECORD(BagCell, id)

struct SaleBoxItemData {
  std::int32_t itemId = -1;
  std::int32_t itemNum = 0;
};
YAMIKIN_SAVE_RECORD(SaleBoxItemData, itemId, itemNum)

struct QueuedDialog {
  std::int32_t DialogType = 0;
  std::int32_t salesNum = 0;
  std::int32_t salesTotalValue = 0;
  std::int32_t item = -1;
  std::int32_t gemNum = 0;
};
YAMIKIN_SAVE_RECORD(QueuedDialog, DialogType, salesNum, salesTotalValue, item, gemNum)

// Runs `frameWork` once per iteration and reports only its time, as the frame would feel it; the writer then drains
// untimed, so every flush starts with the worker idle, as it does in the game, where flushes are seconds apart.
template <class FrameWork>
void TimeFrameSideOnly(benchmark::State& state, FrameWork frameWork) {
  FileWriteQueue& writer = FileWriteQueue::Shared();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frameWork();
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    writer.Drain();
  }
}

// A settings store of 40 keys much like the game's, with one counter changing before every flush, as
// "lastOnAppTime" and the money do while the game runs.
void FillSettings(SettingsStore& store) {
  for (int i = 0; i < 30; ++i) store.SetInt("counter" + std::to_string(i), i * 1000);
  for (int i = 0; i < 4; ++i) store.SetFloat("rate" + std::to_string(i), 0.25f * static_cast<float>(i + 1));
  store.SetString("lastOnAppTime", "2026/01/01 00:00:00");
  store.SetString("lastClearTime", "2026/01/01 00:00:00");
  store.SetString("MoneyBag", "-8584369036854775808");
  store.SetString("salesDictionary", R"({"keys":[0,1,2,3,4,5,6,7,8,9],"values":[3,0,5,1,0,0,2,9,4,4]})");
  store.SetString("DictSaveKey", R"({"keys":[0,1,2,3,4,5,6,7,8,9],"values":[1,2,3,4,5,6,7,8,9,10]})");
  store.SetString("NEW_USER", "1.0.0");
  store.Flush();
  FileWriteQueue::Shared().Drain();
}

// What the frame pays for a flush: asking for the write, then at the frame's end serialising and handing the text
// to the writer.
void BM_SettingsFlush40Keys(benchmark::State& state) {
  BenchFolder folder("settings");
  SettingsStore store(folder.Path() / "settings.json");
  FillSettings(store);
  std::int32_t money = 0;
  TimeFrameSideOnly(state, [&] {
    store.SetInt("counter0", ++money);
    benchmark::DoNotOptimize(store.Flush());
    FileWriteQueue::Shared().EndFrame();
  });
}
BENCHMARK(BM_SettingsFlush40Keys)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole write, frame side and worker together, until the new file is in place.
void BM_SettingsFlush40KeysWritten(benchmark::State& state) {
  BenchFolder folder("settings-written");
  SettingsStore store(folder.Path() / "settings.json");
  FillSettings(store);
  FileWriteQueue& writer = FileWriteQueue::Shared();
  std::int32_t money = 0;
  for (auto _ : state) {
    store.SetInt("counter0", ++money);
    benchmark::DoNotOptimize(store.Flush());
    writer.Drain();
  }
}
BENCHMARK(BM_SettingsFlush40KeysWritten)->Unit(benchmark::kMicrosecond);

// The save file as it stands mid-game: a 60-cell bag, 6 mats, the offline-sales record and a few queued rewards.
void FillSaveFile(const std::filesystem::path& folder) {
  SaveFile::Configure(folder, "Zem", "yamikin");
  std::vector<BagCell> bag(60);
  for (std::size_t i = 0; i < bag.size(); ++i) bag[i].id = i % 3 == 0 ? -1 : static_cast<std::int32_t>(i % 40);
  SaveFile::SetList("currentInBoxItemList", bag);
  std::vector<SaleBoxItemData> mats = {{3, 12}, {7, 40}, {-1, 0}, {12, 5}, {0, 1}, {33, 99}};
  SaveFile::SetList("saleBoxItemDatas", mats);
  SaveFile::SetClass("salesAttr", QueuedDialog{0, 120, 45000, -1, 0});
  for (int i = 0; i < 3; ++i) SaveFile::SetClass("rewardQueue" + std::to_string(i), QueuedDialog{1, 0, 0, i, 5});
  SaveFile::SetList("reviewQueue", std::vector<QueuedDialog>{{2, 0, 0, -1, 0}});
}

// What the frame pays for a save: asking for the write, then at the frame's end serialising and handing the text
// to the writer.
void BM_SaveFileSave(benchmark::State& state) {
  BenchFolder folder("savefile");
  FillSaveFile(folder.Path());
  TimeFrameSideOnly(state, [] {
    benchmark::DoNotOptimize(SaveFile::Save());
    FileWriteQueue::Shared().EndFrame();
  });
  SaveFile::Release();
}
BENCHMARK(BM_SaveFileSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole write, frame side and worker together, until the new file is in place.
void BM_SaveFileSaveWritten(benchmark::State& state) {
  BenchFolder folder("savefile-written");
  FillSaveFile(folder.Path());
  FileWriteQueue& writer = FileWriteQueue::Shared();
  for (auto _ : state) {
    benchmark::DoNotOptimize(SaveFile::Save());
    writer.Drain();
  }
  SaveFile::Release();
}
BENCHMARK(BM_SaveFileSaveWritten)->Unit(benchmark::kMicrosecond);

}  // namespace
