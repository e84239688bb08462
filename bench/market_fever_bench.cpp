#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "bench_folder.h"
#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "market/shopper_manager.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/file_write_queue.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/sprite_catalogue.h"
#include "scenes/game_content.h"
#include "scenes/main_scene.h"
#include "state/player_parameter.h"
#include "state/save_file.h"
#include "state/save_store.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The run's data folder, removed once everything written into it has landed.
// How the scene learns the pictures' sizes.
enum class Pictures {
  Unsized,     // no sizes: what the game library knows on its own
  AsInWindow,  // the sizes of data/sprites.json, as the window gives them
};

// The market at a fever's peak: six mats in use, each holding far more than shoppers can buy in a run, and the
// fever's crowd built up for five seconds, so as many shoppers walk, stand and buy as a fever ever has at once.
// Every purchase also rewrites the mats' record, as in the game.
class FeverMarket {
 public:
  explicit FeverMarket(Pictures pictures = Pictures::Unsized)
      : content_(GameContent::Load(YAMIKIN_DEFAULT_ASSET_DIR)) {
    if (pictures == Pictures::AsInWindow) {
      std::string error;
      sprites_ = SpriteCatalogue::Load(std::string(YAMIKIN_DEFAULT_ASSET_DIR) + "/sprites.json", error);
      if (!sprites_) {
        std::fprintf(stderr, "market_fever_bench: %s\n", error.c_str());
        std::exit(1);
      }
      const SpriteCatalogue* catalogue = &*sprites_;
      engine_.SetSpriteSizeLookup([catalogue](const std::string& name) { return catalogue->NaturalSize(name); });
    }
    store_ = std::make_unique<SettingsStore>(folder_.Path() / "settings.json");
    SaveStore::Use(store_.get());
    SaveStore::SetInt("tutrialNum", 4);
    SaveStore::SetInt("saleBoxNum", 6);
    SaveFile::Configure(folder_.Path(), "Kurogane Works", "yamikin");
    engine_.SetDataFolder(folder_.Path());
    engine_.scenes().Register(MainScene::Name, [this](Scene& scene) { MainScene::Build(scene, content_, false); });
    engine_.scenes().LoadSceneNow(MainScene::Name);
    engine_.Step(kFrame);
    SaleBoxManager& mats = *SaleBoxManager::Instance();
    mats.saleBoxItemDatas.clear();
    for (std::size_t i = 0; i < mats.saleBoxList.size(); ++i) {
      mats.saleBoxItemDatas.push_back({static_cast<std::int32_t>(i * 5), 1000000});
    }
    mats.UpdateSaleBoxContents();
    Fever();
  }
  ~FeverMarket() {
    engine_.Quit();
    SaveFile::Release();
    SaveStore::Use(nullptr);
  }

  // A fresh fever whose crowd has built up; called again whenever the fever is about to end. The fever before
  // ends first: one started over a running one would have the old one's end put the market back to its calm.
  void Fever() {
    ShopperManager& shoppers = *ShopperManager::Instance();
    while (shoppers.IsFever()) engine_.Step(kFrame);
    shoppers.StartFever();
    for (int i = 0; i < 5 * 60; ++i) engine_.Step(kFrame);
    feverFrames_ = 5 * 60;
  }
  void Step() {
    engine_.Step(kFrame);
    ++feverFrames_;
  }
  // On from a fresh fever to the frame with the largest crowd a whole fever shows, learnt from the fever before.
  void ToPeak() {
    std::size_t most = 0;
    for (; !FeverEndsSoon(); Step()) most = std::max(most, Shoppers());
    Fever();
    while (Shoppers() < most && !FeverEndsSoon()) Step();
  }
  bool FeverEndsSoon() const { return feverFrames_ > 19 * 60; }
  std::size_t Shoppers() const { return ShopperManager::Instance()->_currentShopperList.size(); }
  Engine& engine() { return engine_; }

 private:
  BenchFolder folder_{"fever"};
  std::optional<SpriteCatalogue> sprites_;
  GameContent content_;
  std::unique_ptr<SettingsStore> store_;
  RecordingLogSink log_;
  ScopedLogSink logScope_{log_};
  Engine engine_;
  int feverFrames_ = 0;
};

void BM_FeverMarketLogicStep(benchmark::State& state) {
  FeverMarket market;
  std::size_t shoppers = 0;
  std::size_t frames = 0;
  for (auto _ : state) {
    if (market.FeverEndsSoon()) {
      state.PauseTiming();
      market.Fever();
      state.ResumeTiming();
    }
    market.Step();
    shoppers += market.Shoppers();
    ++frames;
  }
  state.counters["shoppers"] = static_cast<double>(shoppers) / static_cast<double>(frames);
}
BENCHMARK(BM_FeverMarketLogicStep)->Unit(benchmark::kMicrosecond);

void BM_FeverMarketDrawList(benchmark::State& state) {
  FeverMarket market;
  DrawList list;
  std::size_t items = 0;
  for (auto _ : state) {
    market.engine().BuildDrawList(list);
    items = list.commands.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["shoppers"] = static_cast<double>(market.Shoppers());
  state.counters["drawItems"] = static_cast<double>(items);
}
BENCHMARK(BM_FeverMarketDrawList)->Unit(benchmark::kMicrosecond);

// The draw list of the whole game scene as the window builds it at the fever's peak: the header, the tab bar, the
// market's background, mats and goods, every shopper (figure, face, token), the coins in flight and the fever's
// banner, with the pictures at the sizes the window gives them (so the goods on the mats are drawn too).
void BM_FeverMainSceneDrawList(benchmark::State& state) {
  FeverMarket market(Pictures::AsInWindow);
  market.ToPeak();
  DrawList list;
  std::size_t items = 0;
  for (auto _ : state) {
    market.engine().BuildDrawList(list);
    items = list.commands.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["shoppers"] = static_cast<double>(market.Shoppers());
  state.counters["drawItems"] = static_cast<double>(items);
}
BENCHMARK(BM_FeverMainSceneDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
