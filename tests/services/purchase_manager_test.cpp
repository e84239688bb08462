/*
 * Checks that buying a pack of fingers credits the player once, saves the balance and logs every
 * outcome. A purchase goes from PurchaseManager to the local store, whose answer arrives in a
 * later frame and ends in PlayerParameter's gem count. Some tests skip the store and call
 * OnPurchaseComplete themselves, to play answers that are repeated, unknown or left over from an
 * earlier run. The fixture needs two frames before the first purchase, one to start the managers
 * and one for the store to open.
 */
#include "services/purchase_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/area_data_base.h"
#include "catalogue/item_data_base.h"
#include "goals/dialog_manager.h"
#include "market/gem_item_button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "state/player_parameter.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"
#include "tutorial/tutrial_manager.h"

namespace {

// The finger counter and the purchase manager with five labelled packs over the local store. Packs give 10, 35,
// 75, 160 and 400 fingers; the player starts with 0.
class PurchaseManagerTest : public ::testing::Test {
 protected:
  // Saving, the area list and the services are all set up before the scene loads, because building
  // it creates the components that use them.
  void SetUp() override {
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
    SaveFile::Configure(folder / "data", "Zem", "yamikin");
    areas.areaList.resize(16);
    engine.SetDataFolder(folder.Path());
    auto owned = std::make_unique<LocalServices>(engine.deviceClock());
    services = owned.get();
    engine.SetServices(std::move(owned));
    engine.scenes().Register("Main", [this](Scene& scene) { Build(scene); });
    engine.scenes().LoadSceneNow("Main");
    Step();  // the start: labels, the store asked to open
    Step();  // the store is open
  }
  void TearDown() override {
    // The save file is released while the save store is still attached, and the store is detached
    // before the fixture destroys it.
    SaveFile::Release();
    SaveStore::Use(nullptr);
  }

  // Builds the smallest scene the purchase path needs. Pack i is described by three parallel
  // lists, gemNum, gemItemButtons and priceTexts, and is sold as product gem0i, so their order has
  // to agree.
  void Build(Scene& scene) {
    GameObject& system = scene.CreateRoot("System");
    system.AddComponent<TutrialManager>();
    system.AddComponent<DialogManager>().itemDataBase = &items;
    auto& p = system.AddComponent<PlayerParameter>();
    p.initialSaleBoxNum = 1;
    p.initialSaleBoxCapacity = 1;
    p.initialCapacityOfItemBox = 1;
    p.maxCapacityOfItemBox = 1;
    p.areaDataBase = &areas;
    auto& purchases = system.AddComponent<PurchaseManager>();
    purchases.gemNum = {10, 35, 75, 160, 400};
    for (int i = 0; i < 5; ++i) {
      GameObject& card = system.CreateChild("Pack" + std::to_string(i));
      auto& button = card.AddComponent<GemItemButton>();
      button.itemNameText = &card.CreateChild("Name").AddComponent<Text>();
      // The lists hold plain pointers to components that the scene owns, so they are valid as long
      // as the scene is loaded.
      purchases.gemItemButtons.push_back(&button);
      purchases.priceTexts.push_back(&card.CreateChild("Price").AddComponent<Text>());
    }
  }

  void Step() { engine.Step(1.0 / 60); }
  PurchaseManager& Manager() { return *PurchaseManager::Instance(); }
  std::int32_t Gem() { return PlayerParameter::Instance()->gem.Value(); }
  // Asks for pack `index` and lets the store answer.
  void Buy(std::size_t index) {
    // Purchase just sends the request; the balance changes when the store answers during the next
    // frame.
    Manager().Purchase(index);
    Step();
  }

  // Members are destroyed in reverse order: the engine goes first, while the databases its
  // components point to still exist, and the folder goes last, after the store that keeps its file
  // there.
  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  AreaDataBase areas;
  ItemDataBase items;
  RecordingLogSink log;
  ScopedLogSink logScope{log};
  Engine engine;
  LocalServices* services = nullptr;
};

TEST_F(PurchaseManagerTest, PacksAreLabelledWithTheirFingersAndTheStoresPrices) {
  const std::vector<std::string> names = {"指10本", "指35本", "指75本", "指160本", "指400本"};
  const std::vector<std::string> prices = {"¥160", "¥490", "¥980", "¥2,400", "¥4,900"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(Manager().gemItemButtons[i]->itemNameText->text, names[i]);
    EXPECT_EQ(Manager().priceTexts[i]->text, prices[i]);
  }
}

TEST_F(PurchaseManagerTest, ACompletedPurchaseCreditsItsPackOnceAndSavesIt) {
  const std::vector<std::int32_t> granted = {10, 35, 75, 160, 400};
  std::int32_t expected = Gem();
  for (std::size_t i = 0; i < granted.size(); ++i) {
    Buy(i);
    // The running total goes 10, 45, 120, 280, 680, so a pack credited twice or with another
    // pack's amount shows up at once.
    expected += granted[i];
    EXPECT_EQ(Gem(), expected) << "pack " << i;
    EXPECT_TRUE(log.Contains(PurchaseManager::ProductId(i) + ": purchased "));
  }
  // One more frame gives a late second answer the chance to appear.
  Step();
  EXPECT_EQ(Gem(), expected) << "nothing more arrives later";
  // The default of -1 tells a missing entry from a saved balance.
  EXPECT_EQ(SaveStore::GetInt("gem", -1), expected);
  // The same pack can be bought again.
  Buy(2);
  // A new request makes the same product count again: 680 + 75 = 755. An answer without a new
  // request is treated as a duplicate instead.
  EXPECT_EQ(Gem(), expected + 75);
}

TEST_F(PurchaseManagerTest, AProductThisGameDoesNotSellStillGivesAHundred) {
  const std::int32_t before = Gem();
  // The manager is called directly with an id outside gem00 to gem04, so no pack amount applies
  // and the fallback is used.
  Manager().OnPurchaseComplete("gem99");
  EXPECT_EQ(Gem(), before + 100);
  EXPECT_TRUE(log.Contains("gem99: purchased "));
  EXPECT_TRUE(log.Contains("product.definition.idがありません"));
}

TEST_F(PurchaseManagerTest, EveryFailureIsLoggedWithItsReasonAndCreditsNothing) {
  for (const PurchaseFailureReason reason :
       {PurchaseFailureReason::StoreUnavailable, PurchaseFailureReason::ProductUnavailable,
        PurchaseFailureReason::AlreadyPending, PurchaseFailureReason::Cancelled,
        PurchaseFailureReason::PaymentDeclined, PurchaseFailureReason::Unknown}) {
    const std::string name = Purchases::ReasonName(reason);
    const std::int32_t before = Gem();
    // The outcome is set anew in each round, just before the purchase it is meant for.
    services->purchases.SetNextOutcome("gem01", PurchaseOutcome::Failed, reason);
    Buy(1);
    EXPECT_EQ(Gem(), before) << name;
    EXPECT_TRUE(log.Contains("gem01: purchase failed. reason:" + name)) << name;
  }
  // A store that cannot be reached and a product it no longer sells fail in the store itself.
  services->purchases.RemoveProduct("gem03");
  Buy(3);
  EXPECT_TRUE(log.Contains("gem03: purchase failed. reason:ProductUnavailable"));
  // Pack 0 is still on sale, so the reason logged has to come from the lost connection and not
  // from the product.
  services->device.SetNetworkReachable(false);
  Buy(0);
  EXPECT_TRUE(log.Contains("gem00: purchase failed. reason:StoreUnavailable"));
  // Eight attempts have failed by now, six with arranged reasons and two in the store itself, and
  // none changed the balance.
  EXPECT_EQ(Gem(), 0);
}

TEST_F(PurchaseManagerTest, APurchaseAnsweredTwiceIsCreditedOnce) {
  Buy(2);
  ASSERT_EQ(Gem(), 75);
  // This repeats the answer for gem02 with no request open. The pack was already credited in this
  // run, so the balance stays at 75 and the history notes a duplicate.
  Manager().OnPurchaseComplete("gem02");
  EXPECT_EQ(Gem(), 75);
  EXPECT_EQ(Manager().History().back(), "gem02 duplicate");
  // A second tap while the first is open: the store refuses the second, the first is credited once.
  Manager().Purchase(4);
  Manager().Purchase(4);
  Step();
  // Two requests but one credit: 75 + 400 = 475.
  EXPECT_EQ(Gem(), 75 + 400);
  EXPECT_TRUE(log.Contains("gem04: purchase failed. reason:AlreadyPending"));
  // The refused second tap must not leave a request open that this repeated answer could use up.
  Manager().OnPurchaseComplete("gem04");
  EXPECT_EQ(Gem(), 75 + 400);
}

TEST_F(PurchaseManagerTest, APurchaseCarriedOverFromAnEarlierRunIsCredited) {
  // The store delivers a purchase the last run never heard of, before any purchase in this run.
  Manager().OnPurchaseComplete("gem00");
  // Nothing was requested in this run, but gem00 has not been credited in it either, so the answer
  // is accepted as a purchase still owed.
  EXPECT_EQ(Gem(), 10);
  // The same answer again is now a duplicate, so a carried-over purchase pays out once.
  Manager().OnPurchaseComplete("gem00");
  EXPECT_EQ(Gem(), 10);
}

}  // namespace
