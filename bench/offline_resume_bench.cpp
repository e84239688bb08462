#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "bench_folder.h"
#include "catalogue/item_manager.h"
#include "goals/dialog_manager.h"
#include "goals/reward_dialog.h"
#include "market/sale_box_manager.h"
#include "market/sale_dialog.h"
#include "market/shopper_manager.h"
#include "platform/button.h"
#include "platform/date_time.h"
#include "platform/device_clock.h"
#include "platform/engine.h"
#include "platform/file_write_queue.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "scenes/game_content.h"
#include "scenes/main_scene.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "tutorial/tab_panel_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game's front ends print every log line; here they are only counted, so the figure is the game's own work.
class CountingLogSink : public LogSink {
 public:
  void Write(const LogLine&) override { ++lines_; }
  long Lines() const { return lines_.load(); }

 private:
  std::atomic<long> lines_{0};
};

// The market of a player past the tutorial with its six mats of different goods, sent to the background for as long
// as it takes to earn `purchases` offline purchases and brought back. Before every time away the tallies and the
// announcement queues are as they were before the first one, so every return settles the same sales and reaches
// the same sales goals (one per mat), and the mats hold just enough goods for the purchases.
class AwayMarket {
 public:
  explicit AwayMarket(std::int32_t purchases)
      : purchases_(purchases), content_(GameContent::Load(YAMIKIN_DEFAULT_ASSET_DIR)) {
    store_ = std::make_unique<SettingsStore>(folder_.Path() / "settings.json");
    SaveStore::Use(store_.get());
    SaveStore::SetInt("tutrialNum", 4);
    SaveStore::SetInt("saleBoxNum", 6);
    SaveFile::Configure(folder_.Path(), "Kurogane Works", "yamikin");
    engine_.SetDeviceClock(DeviceClock::Manual(*DateTime::ParseDisplayText("2026/01/01 09:00:00")));
    engine_.SetDataFolder(folder_.Path());
    engine_.scenes().Register(MainScene::Name, [this](Scene& scene) { MainScene::Build(scene, content_, false); });
    engine_.scenes().LoadSceneNow(MainScene::Name);
    engine_.Step(kFrame);
  }
  ~AwayMarket() {
    engine_.Quit();
    SaveFile::Release();
    SaveStore::Use(nullptr);
  }
  AwayMarket(const AwayMarket&) = delete;
  AwayMarket& operator=(const AwayMarket&) = delete;

  // Untimed: the state before the first time away, then the app in the background and the clock moved on.
  void GoAway() {
    DialogManager& dialogs = *DialogManager::Instance();
    // The last return's sum is taken as a player takes it (the record stays stored until its coins land), and the
    // reward that comes up after it is closed.
    if (SaleDialog* sale = dialogs.saleDialog; sale != nullptr && sale->IsSettling()) {
      if (sale->buttons.size() > 1 && sale->buttons[1] != nullptr) sale->buttons[1]->SimulatePress();
      for (int frame = 0; frame < 600 && sale->IsSettling(); ++frame) engine_.Step(kFrame);
    }
    if (dialogs.rewardDialog != nullptr) dialogs.rewardDialog->Inactivate();
    // Shoppers who came meanwhile leave before they buy: only the time away may sell.
    ShopperManager& walking = *ShopperManager::Instance();
    for (GameObject* shopper : std::vector<GameObject*>(walking._currentShopperList)) shopper->Destroy();
    walking._currentShopperList.clear();
    for (std::size_t i = 0; i < dialogs.rewardQueue.size(); ++i) SaveFile::Remove(DialogManager::RewardQueueKey(i));
    dialogs.rewardQueue.clear();
    SaveFile::Save();
    ItemManager& items = *ItemManager::Instance();
    std::vector<std::pair<std::int32_t, std::int32_t>> noSales;
    for (const auto& [id, sold] : items.salesDictionary) noSales.emplace_back(id, 0);
    for (const auto& [id, sold] : noSales) items.salesDictionary.Set(id, sold);
    SaveStore::SetDictionaryRecord<std::int32_t, std::int32_t>("salesDictionary", noSales);

    SaleBoxManager& mats = *SaleBoxManager::Instance();
    const auto matCount = static_cast<std::int32_t>(mats.saleBoxList.size());
    mats.saleBoxItemDatas.clear();
    for (std::int32_t i = 0; i < matCount; ++i) {
      mats.saleBoxItemDatas.push_back({i * 5, (purchases_ + matCount - 1) / matCount});
    }
    mats.UpdateSaleBoxContents();
    mats.SaveItemInSaleBox();
    engine_.Step(kFrame);  // the mats' old pictures go at the end of a frame

    const ShopperManager& shoppers = *ShopperManager::Instance();
    const double secondsPerPurchase =
        static_cast<double>(shoppers.intervalToGenerateShopper / shoppers.probabilityToShopping);
    engine_.Pause();
    // Half of the time away counts: half a purchase more than asked for keeps the count clear of rounding.
    engine_.deviceClock().Advance(2.0 * secondsPerPurchase * (static_cast<double>(purchases_) + 0.5));
    FileWriteQueue::Shared().Drain();
  }

  // Timed: the return and the frame it happens in.
  void ComeBack() {
    engine_.Resume();
    engine_.Step(kFrame);
  }

  // What the return did: units sold, rewards queued, and whether the sales announcement is up.
  std::int64_t Sold() const {
    std::int64_t sold = 0;
    for (const auto& [id, count] : ItemManager::Instance()->salesDictionary) sold += count;
    return sold;
  }
  std::size_t RewardsQueued() const { return DialogManager::Instance()->rewardQueue.size(); }
  bool AnnouncementShown() const {
    const SaleDialog* dialog = DialogManager::Instance()->saleDialog;
    return dialog != nullptr && dialog->gameObject().activeSelf();
  }
  bool MarketInView() const { return TabPanelManager::Instance()->isSaleScene(); }
  long LogLines() const { return log_.Lines(); }

 private:
  std::int32_t purchases_;
  BenchFolder folder_{"resume"};
  GameContent content_;
  std::unique_ptr<SettingsStore> store_;
  CountingLogSink log_;
  ScopedLogSink logScope_{log_};
  Engine engine_;
};

void BM_ResumeSettlesOfflinePurchases(benchmark::State& state) {
  const auto purchases = static_cast<std::int32_t>(state.range(0));
  AwayMarket market(purchases);
  if (!market.MarketInView()) {
    state.SkipWithError("the market is not in view: the sales announcement would not open");
    return;
  }
  std::size_t rewards = 0;
  long logLines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    market.GoAway();
    const long linesBefore = market.LogLines();
    state.ResumeTiming();
    market.ComeBack();
    state.PauseTiming();
    logLines = market.LogLines() - linesBefore;
    if (market.Sold() != purchases || !market.AnnouncementShown()) {
      state.SkipWithError("the return did not settle every purchase into the open sales announcement");
      break;
    }
    rewards = market.RewardsQueued();
    // Untimed as well: what the stores handed to the file writer lands before the next time away.
    FileWriteQueue::Shared().Drain();
    state.ResumeTiming();
  }
  state.counters["purchases"] = static_cast<double>(purchases);
  state.counters["rewardsQueued"] = static_cast<double>(rewards);
  state.counters["logLines"] = static_cast<double>(logLines);
}
BENCHMARK(BM_ResumeSettlesOfflinePurchases)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
