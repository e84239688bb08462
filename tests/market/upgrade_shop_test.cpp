#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "market/gem_item_button.h"
#include "market/market_scene_fixture.h"
#include "market/shopping_item_button_manager.h"
#include "platform/image.h"
#include "platform/text.h"

namespace {

const std::string kSafe = "Main/Canvas/SafeArea/";
const std::string kOffers = kSafe + "Screens/Shop/Offers/";
const std::string kYes = kSafe + "Dialogs/YesNoDialog/Panel/YesButton";
const std::string kNo = kSafe + "Dialogs/YesNoDialog/Panel/NoButton";
const std::string kResultOk = kSafe + "Dialogs/ConfirmationDialog/Panel/OkButton";
const std::string kQuestion = kSafe + "Dialogs/YesNoDialog";
const std::string kResult = kSafe + "Dialogs/ConfirmationDialog";
const std::string kNoGem = kSafe + "Dialogs/GotoGemShopDialog";

// The game scene a player past the tutorial opens, built from the shipped data over a store seeded with `stored`,
// with the shop's tab in view. Every touch goes through the hit test, as a finger's would.
class UpgradeShopTest : public MarketSceneTest {
 protected:
  void OpenShop(const std::map<std::string, int>& stored) {
    // A player this rich has been asked for a review already; the request would cover the shop otherwise.
    SaveStore::SetInt("reviewed", 1);
    for (const auto& [key, value] : stored) SaveStore::SetInt(key, value);
    Start(4, stored.count("saleBoxNum") != 0 ? stored.at("saleBoxNum") : 1);
    Run(0.5);
    Tap(kSafe + "Tabs/Shop");
    Run(0.5);
    for (const LogLine& line : log_.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }

  GameObject* At(const std::string& path) { return engine.scenes().FindObject(path); }
  bool Shown(const std::string& path) {
    const GameObject* object = At(path);
    return object != nullptr && object->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    const GameObject* object = At(path);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : "<no text at " + path + ">";
  }
  // A finger down and up on the centre of the object, one frame.
  void Tap(const std::string& path) {
    GameObject* object = At(path);
    ASSERT_NE(object, nullptr) << path;
    engine.pointer().QueueDown(object->WorldPosition());
    engine.pointer().QueueUp(object->WorldPosition());
    engine.Step(kFrame);
  }
  // Tap the offer, then the yes of its question.
  void Buy(const std::string& offer) {
    Tap(kOffers + offer);
    Run(0.5);
    Tap(kYes);
    Run(0.5);
  }
  // Every counter the shop raises or spends, as the player holds it.
  std::map<std::string, int> Counters() {
    PlayerParameter& p = Player();
    return {{"money", p.money.Value()},
            {"gem", p.gem.Value()},
            {"openedPlace", p.openedPlaceNum.Value()},
            {"numOfCollector", p.numOfCollector.Value()},
            {"saleBoxNum", p.saleBoxNum.Value()},
            {"capacityLevel", p.capacityLevel},
            {"multiplySalesValue", p.multiplySalesValue.Value()},
            {"hasLuckyItem", p.hasLuckyItem.Value() ? 1 : 0}};
  }
};

struct OfferCase {
  std::string offer;
  std::map<std::string, int> stored;
  std::string priceLabel;
  int price;
  std::string question;
  std::string result;
  std::string counter;
  std::string nextPriceLabel;
};

class UpgradeShopOfferTest : public UpgradeShopTest, public ::testing::WithParamInterface<OfferCase> {};


}  // namespace

// Each money offer: its price label at the player's counter, the question, one purchase with exactly the money it
// costs, the result, the counter raised and stored at once, and the next price. Nothing else changes.
TEST_P(UpgradeShopOfferTest, ChargesItsListPriceRaisesItsCounterAndShowsTheNextPrice) {
  const OfferCase& c = GetParam();
  std::map<std::string, int> stored = c.stored;
  stored["money"] = c.price;
  OpenShop(stored);
  EXPECT_EQ(TextAt(kOffers + c.offer + "/Price/Text"), c.priceLabel);
  std::map<std::string, int> expected = Counters();
  expected["money"] = 0;
  expected[c.counter] += 1;

  Tap(kOffers + c.offer);
  Run(0.5);
  ASSERT_TRUE(Shown(kQuestion));
  EXPECT_EQ(TextAt(kQuestion + "/Panel/Text"), c.question);
  Tap(kYes);
  Run(0.5);
  EXPECT_FALSE(Shown(kQuestion));
  ASSERT_TRUE(Shown(kResult));
  EXPECT_EQ(TextAt(kResult + "/Panel/Text"), c.result);
  EXPECT_EQ(Counters(), expected);
  EXPECT_EQ(store_->GetInt("money", -1), 0);
  EXPECT_EQ(store_->GetInt(c.counter, -1), expected[c.counter]);
  EXPECT_EQ(TextAt(kOffers + c.offer + "/Price/Text"), c.nextPriceLabel);
}

// Each money offer: its price label at the player's counter, the question, one purchase with exactly the money it
// costs, the result, the counter raised and stored at once, and the next price. Nothing else changes.
INSTANTIATE_TEST_SUITE_P(
    MoneyOffers, UpgradeShopOfferTest,
    ::testing::Values(
        OfferCase{"NewAreaItemButton", {{"openedPlace", 1}}, "120万円", 120, "渋谷に進出しますか？",
                  "渋谷に進出しました！", "openedPlace", "620万円"},
        OfferCase{"NewCollecterButton", {{"numOfCollector", 2}}, "3600万円", 3600, "取り立て人を追加しますか？",
                  "取り立て人が追加されました！", "numOfCollector", "3億8000万円"},
        OfferCase{"NewItemBoxButton", {{"saleBoxNum", 2}}, "920万円", 920, "ござを追加しますか？",
                  "ござが追加されました！", "saleBoxNum", "1億4000万円"},
        OfferCase{"AddCapacityOfItemBoxButton", {{"capacityLevel", 3}}, "30", 30, "かばんの容量を\n拡張しますか？",
                  "かばんの容量を\n拡張しました", "capacityLevel", "40"}),
    [](const ::testing::TestParamInfo<OfferCase>& offerCase) { return offerCase.param.offer; });

// What each purchase does to the game beyond the counter: the new mat is laid out, the district button opens, the
// bag grows, the golden figure replaces the normal one, the charm figure appears.
TEST_F(UpgradeShopTest, PurchasesReachTheMatsTheDistrictsTheBagAndTheFigures) {
  OpenShop({{"money", 100000}, {"gem", 180}});
  const SaleBoxManager& mats = *SaleBoxManager::Instance();
  ASSERT_FALSE(mats.saleBoxList[1]->gameObject().activeSelf());
  const int bagBefore = Player().CapacityOfItemBox();
  // The district and collector offers picture what they sell next.
  const auto& areas = content_->catalogue.areas.AreaList();
  const std::string areaIcon = kOffers + "NewAreaItemButton/Icon";
  EXPECT_EQ(At(areaIcon)->GetComponent<Image>()->sprite, areas[1].AreaButtonSprite());
  EXPECT_EQ(At(kOffers + "NewCollecterButton/Icon")->GetComponent<Image>()->sprite,
            content_->catalogue.collecters.CollecterList()[1].sprite.front());
  const GameObject* lock = At(kSafe + "Screens/Hunting/HuntingPlace/List/Content/Area1/Lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->activeSelf());

  for (const char* offer : {"NewItemBoxButton", "NewAreaItemButton", "AddCapacityOfItemBoxButton", "GoldSabuButton",
                            "OmamoriButton"}) {
    Buy(offer);
    Tap(kResultOk);
    Run(0.5);
  }
  EXPECT_TRUE(mats.saleBoxList[1]->gameObject().activeSelf());
  EXPECT_FALSE(mats.saleBoxList[2]->gameObject().activeSelf());
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_EQ(At(areaIcon)->GetComponent<Image>()->sprite, areas[2].AreaButtonSprite());
  EXPECT_EQ(Player().CapacityOfItemBox(), bagBefore + content_->values.player.addCapacityNum);
  EXPECT_FALSE(At(kSafe + "Mascot/NormalSabu")->activeSelf());
  EXPECT_TRUE(At(kSafe + "Mascot/GoldSabu")->activeSelf());
  EXPECT_TRUE(At(kSafe + "Mascot/Omamori")->activeSelf());
  EXPECT_EQ(Player().gem.Value(), 0);
  EXPECT_EQ(store_->GetInt("multiplySalesValue", -1), 2);
  EXPECT_EQ(store_->GetInt("hasLuckyItem", -1), 1);
  // The two boosts are owned: their offers are gone at once.
  EXPECT_FALSE(Shown(kOffers + "GoldSabuButton"));
  EXPECT_FALSE(Shown(kOffers + "OmamoriButton"));
  // Sales from now on earn twice the goods' value.
  const int money = Player().money.Value();
  Player().AddMoney(7);
  EXPECT_EQ(Player().money.Value(), money + 14);
}

// Too little money or too few fingers: the refusal, no question, nothing spent or raised.
TEST_F(UpgradeShopTest, AnOfferDearerThanWhatThePlayerHoldsIsRefusedAndChangesNothing) {
  OpenShop({{"money", 119}, {"gem", 89}});
  const std::map<std::string, int> before = Counters();
  Tap(kOffers + "NewAreaItemButton");
  Run(0.5);
  EXPECT_FALSE(Shown(kQuestion));
  ASSERT_TRUE(Shown(kResult));
  EXPECT_EQ(TextAt(kResult + "/Panel/Text"), "お金が足りません");
  Tap(kResultOk);
  Run(0.5);
  EXPECT_FALSE(Shown(kResult));

  for (const char* offer : {"GoldSabuButton", "OmamoriButton"}) {
    SCOPED_TRACE(offer);
    Tap(kOffers + offer);
    Run(0.5);
    EXPECT_FALSE(Shown(kQuestion));
    ASSERT_TRUE(Shown(kNoGem));
    Tap(kNoGem + "/Panel/NoButton");
    Run(0.5);
  }
  // A "no" to a question that could be paid changes nothing either.
  Tap(kOffers + "NewItemBoxButton");
  Run(0.5);
  ASSERT_TRUE(Shown(kQuestion));
  Tap(kNo);
  Run(0.5);
  EXPECT_FALSE(Shown(kQuestion));
  EXPECT_FALSE(Shown(kResult));
  EXPECT_EQ(Counters(), before);
}

// Two presses of "yes", in the same frame and in the next, while the question shrinks away: one purchase.
TEST_F(UpgradeShopTest, AYesPressedTwiceBuysOnce) {
  OpenShop({{"money", 10000}});
  Tap(kOffers + "NewAreaItemButton");
  Run(0.5);
  GameObject* yes = At(kYes);
  ASSERT_NE(yes, nullptr);
  engine.pointer().QueueDown(yes->WorldPosition());
  engine.pointer().QueueUp(yes->WorldPosition());
  engine.pointer().QueueDown(yes->WorldPosition());
  engine.pointer().QueueUp(yes->WorldPosition());
  engine.Step(kFrame);
  Tap(kYes);
  Run(0.5);
  EXPECT_EQ(Player().money.Value(), 10000 - 120);
  EXPECT_EQ(Player().openedPlaceNum.Value(), 2);
  EXPECT_EQ(TextAt(kResult + "/Panel/Text"), "渋谷に進出しました！");
}

// Sold out: every district open, every mat of the row owned, the largest bag (even with prices left), a boost owned.
// A hidden offer stays hidden when the shop is shown again, and the offers below it move up into its place.
TEST_F(UpgradeShopTest, SoldOutOffersAreHiddenAndStayHidden) {
  const int districts = static_cast<int>(content_->catalogue.areas.AreaList().size());
  OpenShop({{"openedPlace", districts}, {"saleBoxNum", 5}, {"capacityLevel", 16}, {"multiplySalesValue", 2},
            {"money", 1000000}});
  EXPECT_FALSE(Shown(kOffers + "NewAreaItemButton"));
  EXPECT_FALSE(Shown(kOffers + "AddCapacityOfItemBoxButton"));
  EXPECT_FALSE(Shown(kOffers + "GoldSabuButton"));
  EXPECT_TRUE(Shown(kOffers + "OmamoriButton"));
  EXPECT_TRUE(Shown(kOffers + "NewCollecterButton"));
  // The collector offer now stands first.
  const float firstTop = At(kOffers + "NewCollecterButton")->WorldRect().yMax();
  EXPECT_NEAR(firstTop, At(kOffers)->WorldRect().yMax(), 1.0f);

  // The last mat of the row: bought, then gone.
  ASSERT_TRUE(Shown(kOffers + "NewItemBoxButton"));
  EXPECT_EQ(TextAt(kOffers + "NewItemBoxButton/Price/Text"), "31億円");
  Buy("NewItemBoxButton");
  EXPECT_EQ(Player().saleBoxNum.Value(), 6);
  EXPECT_FALSE(Shown(kOffers + "NewItemBoxButton"));

  Tap(kResultOk);
  Run(0.5);
  Tap(kSafe + "Tabs/Sale");
  Run(0.5);
  Tap(kSafe + "Tabs/Shop");
  Run(0.5);
  for (const char* offer : {"NewAreaItemButton", "NewItemBoxButton", "AddCapacityOfItemBoxButton", "GoldSabuButton"}) {
    EXPECT_FALSE(Shown(kOffers + offer)) << offer;
  }
  EXPECT_TRUE(Shown(kOffers + "NewCollecterButton"));
}

// The tutorial's lesson on mats: every offer shows, only the mat offer takes a tap; afterwards all of them do.
TEST_F(UpgradeShopTest, InTutorialRaycastModeOnlyTheMatOfferTakesTaps) {
  OpenShop({{"money", 100000}, {"gem", 500}});
  ShoppingItemButtonManager& manager = *ShoppingItemButtonManager::Instance();
  manager.SetTutrialRaycastMode();
  for (const char* offer : {"NewAreaItemButton", "NewCollecterButton", "AddCapacityOfItemBoxButton", "GoldSabuButton",
                            "OmamoriButton"}) {
    SCOPED_TRACE(offer);
    EXPECT_TRUE(Shown(kOffers + offer));
    Tap(kOffers + offer);
    Run(0.5);
    EXPECT_FALSE(Shown(kQuestion));
  }
  Tap(kOffers + "NewItemBoxButton");
  Run(0.5);
  EXPECT_TRUE(Shown(kQuestion));
  Tap(kNo);
  Run(0.5);

  manager.SetNormalRaycastMode();
  Tap(kOffers + "NewAreaItemButton");
  Run(0.5);
  EXPECT_TRUE(Shown(kQuestion));
  EXPECT_EQ(TextAt(kQuestion + "/Panel/Text"), "渋谷に進出しますか？");
}

// The designers may open the game on the shop's tab: the offers then show the stored counters, not the unloaded ones.
TEST_F(UpgradeShopTest, AShopInViewWhenTheSceneOpensShowsTheStoredCounters) {
  static const std::unique_ptr<GameContent> shopFirst = [] {
    auto content = std::make_unique<GameContent>(GameContent::Load(YAMIKIN_DEFAULT_ASSET_DIR));
    content->values.tabs.firstTab = 2;
    return content;
  }();
  engine.scenes().Register(MainScene::Name, [](Scene& scene) { MainScene::Build(scene, *shopFirst, false); });
  SaveStore::SetInt("openedPlace", 2);
  Start(4, 1);
  Run(0.5);
  ASSERT_TRUE(Shown(kSafe + "Screens/Shop"));
  EXPECT_EQ(TextAt(kOffers + "NewAreaItemButton/Price/Text"), "620万円");
  EXPECT_EQ(TextAt(kOffers + "NewAreaItemButton/Name"), "原宿に進出");
  EXPECT_EQ(TextAt(kOffers + "NewItemBoxButton/Price/Text"), "5万円");
  EXPECT_TRUE(Shown(kOffers + "GoldSabuButton"));
  EXPECT_TRUE(Shown(kOffers + "OmamoriButton"));
}

TEST(GemItemButton, NamesItsPackByItsFingers) {
  Engine engine;
  GemItemButton* button = nullptr;
  engine.scenes().Register("GemShop", [&button](Scene& scene) {
    GameObject& pack = scene.CreateRoot("Pack");
    button = &pack.AddComponent<GemItemButton>();
    button->itemNameText = &pack.AddComponent<Text>();
  });
  engine.scenes().LoadSceneNow("GemShop");
  ASSERT_NE(button, nullptr);
  button->SetParameter(10);
  EXPECT_EQ(button->itemNameText->text, "指10本");
  button->SetParameter(400);
  EXPECT_EQ(button->itemNameText->text, "指400本");
}
