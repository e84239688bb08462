#include "scenes/main_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "goals/dialog_base.h"
#include "market/sale_box.h"
#include "market/shopper_dolly_cart.h"
#include "platform/affine2.h"
#include "platform/draw_list.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/hit_target.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "presentation/fade_manager.h"
#include "scenes/game_content.h"
#include "scenes/main/main_start_order.h"
#include "scenes/main/main_templates.h"
#include "state/for_cocos_user_dialog.h"
#include "state/save_file.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"
#include "tutorial/tutrial_manager.h"

namespace {

// The game scene of a developer's start (debug row included) built from the shipped designer data, loaded and stepped
// once.
class MainSceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content_ = new GameContent(GameContent::Load(YAMIKIN_DEFAULT_ASSET_DIR)); }
  static void TearDownTestSuite() {
    delete content_;
    content_ = nullptr;
  }
  void SetUp() override {
    store_ = std::make_unique<SettingsStore>(folder_ / "settings.json");
    SaveStore::Use(store_.get());
    // A player past the tutorial, whose start reads the save file: the lessons would otherwise hold every tab and
    // put their message on top.
    SaveStore::SetInt("tutrialNum", 4);
    SaveFile::Configure(folder_.Path(), "Zem", "yamikin");
    engine.SetDataFolder(folder_.Path());
    engine.scenes().Register(MainScene::Name, [](Scene& scene) { MainScene::Build(scene, *content_, true); });
    engine.scenes().LoadSceneNow(MainScene::Name);
    engine.Step(1.0 / 60);
  }
  void TearDown() override {
    SaveFile::Release();
    SaveStore::Use(nullptr);
  }

  // The scene's own decision lines (the advertisements set up, an empty announcement queue) are fine; a warning or
  // an error is a fault of the scene.
  std::vector<const Component*> AllComponents() {
    std::vector<const Component*> all;
    std::vector<const GameObject*> open;
    for (const auto& root : engine.scenes().ActiveScene()->roots()) open.push_back(root.get());
    while (!open.empty()) {
      const GameObject* o = open.back();
      open.pop_back();
      for (const auto& c : o->components()) all.push_back(c.get());
      for (const auto& child : o->children()) open.push_back(child.get());
    }
    return all;
  }

  // The warnings and errors logged so far. A fresh installation's scene builds without any; the decisions the game
  // logs on the way (no story visitor before the tutorial's mat lesson, say) are information only.
  std::vector<std::string> Complaints() const {
    std::vector<std::string> complaints;
    for (const LogLine& line : log_.Lines()) {
      if (line.level != LogLevel::Info) complaints.push_back(line.text);
    }
    return complaints;
  }

  static GameContent* content_;
  ScratchFolder folder_;
  std::unique_ptr<SettingsStore> store_;
  RecordingLogSink log_;
  ScopedLogSink logScope_{log_};
  Engine engine;
};

GameContent* MainSceneTest::content_ = nullptr;

}  // namespace

TEST_F(MainSceneTest, ManagersStepInTheDeclaredOrderAheadOfEveryOtherComponent) {
  std::vector<std::string> managersFound;
  for (const Component* c : AllComponents()) {
    const std::string type = c->TypeName();
    bool listed = false;
    for (int i = 0; i <= static_cast<int>(MainStartOrder::Last); ++i) {
      const auto manager = static_cast<MainManager>(i);
      if (MainStartOrder::Name(manager) != type) continue;
      listed = true;
      EXPECT_EQ(c->executionOrder(), MainStartOrder::Of(manager)) << type << " does not take its order from the list";
      managersFound.push_back(type);
    }
    if (listed) continue;
    EXPECT_GE(c->executionOrder(), 0) << type << " runs ahead of the managers";
    const std::string suffix = "Manager";
    EXPECT_FALSE(type.size() > suffix.size() && type.compare(type.size() - suffix.size(), suffix.size(), suffix) == 0)
        << type << " is a manager missing from the start-up order";
  }
  for (const char* present :
       {"SceneController", "CocosUserCheck", "InputManager", "TabPanelManager", "FadeManager", "GameManager",
        "ZemDebug"}) {
    EXPECT_NE(std::find(managersFound.begin(), managersFound.end(), present), managersFound.end()) << present;
  }
}

// The story's fade picture: the whole screen, safe area's margins included, drawn over the dialogs and the effects,
// hidden and clear black until a fade shows it, and touch-through while hidden.
TEST_F(MainSceneTest, TheFadePictureCoversTheWholeScreenAboveEverythingAndStartsHidden) {
  GameObject* fade = engine.scenes().FindObject("Main/Canvas/Fade");
  ASSERT_NE(fade, nullptr);
  ASSERT_NE(FadeManager::Instance(), nullptr);
  EXPECT_EQ(FadeManager::Instance()->fadeImage, fade->GetComponent<Image>());
  EXPECT_FALSE(fade->activeSelf());
  const Image& image = *fade->GetComponent<Image>();
  EXPECT_EQ(image.color.r + image.color.g + image.color.b, 0.0f);
  EXPECT_EQ(image.color.a, 0.0f);
  EXPECT_EQ(fade->WorldRect(), engine.scenes().FindObject("Main/Canvas")->WorldRect());
  const int above = fade->GetComponent<Canvas>()->sortingOrder;
  for (const char* layer : {"Main/Canvas/SafeArea/Dialogs", "Main/Canvas/SafeArea/Effects"}) {
    const GameObject* other = engine.scenes().FindObject(layer);
    ASSERT_NE(other, nullptr) << layer;
    ASSERT_NE(other->GetComponent<Canvas>(), nullptr) << layer;
    EXPECT_GT(above, other->GetComponent<Canvas>()->sortingOrder) << layer;
  }
}

TEST_F(MainSceneTest, TheObjectsScriptsNameStandAtTheirPathsWithTheirTexts) {
  const std::string safe = "Main/Canvas/SafeArea/";
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"Header/ShopName", "闇金屋"},
      {"Header/Money/Text", "0万円"},
      {"Header/Gem/Text", "10"},
      {"Debug/DebugText", "アイテムボックス数:1\nアイテムボックスの容量:10\n開放済み地域数:1"},
      {"Debug/SpeedText", "1"},
      {"Debug/SpeedButton/Label", "速度"},
      {"Debug/ResetButton/Label", "リセット"},
      {"Debug/TitleButton/Label", "タイトル"},
      {"Debug/AddItemButton/Label", "アイテム"},
  };
  for (const auto& [path, text] : texts) {
    const GameObject* o = engine.scenes().FindObject(safe + path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_NE(o->GetComponent<Text>(), nullptr) << path;
    EXPECT_EQ(o->GetComponent<Text>()->text, text) << path;
    EXPECT_TRUE(o->activeInHierarchy()) << path;
  }
  // A fresh player has the plain mascot and no charm.
  const std::vector<std::pair<std::string, bool>> figures = {
      {"Mascot/NormalSabu", true}, {"Mascot/GoldSabu", false}, {"Mascot/Omamori", false}};
  for (const auto& [path, shown] : figures) {
    const GameObject* o = engine.scenes().FindObject(safe + path);
    ASSERT_NE(o, nullptr) << path;
    EXPECT_EQ(o->activeInHierarchy(), shown) << path;
  }
  for (const char* button : {"Debug/SpeedButton", "Debug/ResetButton", "Debug/TitleButton", "Debug/AddItemButton"}) {
    const GameObject* o = engine.scenes().FindObject(safe + button);
    ASSERT_NE(o, nullptr) << button;
    EXPECT_NE(o->GetComponent<Button>(), nullptr) << button;
    EXPECT_GT(o->WorldRect().width, 0.0f) << button;
  }
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(MainSceneTest, EveryNamedTemplateMakesACopyUnderTheParentItIsGiven) {
  GameObject& parent = engine.scenes().ActiveScene()->CreateRoot("Copies");
  const std::vector<std::string> names = MainTemplates::Names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    ASSERT_TRUE(engine.templates().Has(name)) << name;
    const GameObject* copy = engine.templates().Instantiate(name, parent);
    ASSERT_NE(copy, nullptr) << name;
    EXPECT_EQ(copy->parent(), &parent) << name;
  }
  EXPECT_EQ(parent.ChildCount(), names.size());
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(MainSceneTest, SharedDialogsStartHiddenAndOpenOnTopWithPressableButtons) {
  const std::string layer = "Main/Canvas/SafeArea/Dialogs/";
  struct Case {
    std::string dialog;
    std::vector<std::string> buttons;  // in the dialog's order: affirmative first
  };
  const Case cases[] = {
      {"YesNoDialog", {"Panel/YesButton", "Panel/NoButton"}},
      {"ConfirmationDialog", {"Panel/OkButton"}},
      {"ForCocosUserDialog", {"Panel/OkButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    GameObject* window = engine.scenes().FindObject(layer + c.dialog);
    ASSERT_NE(window, nullptr);
    auto* dialog = window->GetComponent<DialogBase>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(window->activeSelf()) << "shown at a start with nothing to show";
    ASSERT_EQ(dialog->buttons.size(), c.buttons.size());
    EXPECT_EQ(dialog->dialogText, window->Find("Panel/Text")->GetComponent<Text>());
    dialog->ShowDialog();
    engine.Step(1.0);
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      GameObject* button = window->Find(c.buttons[i]);
      ASSERT_NE(button, nullptr) << c.buttons[i];
      EXPECT_EQ(dialog->buttons[i], button->GetComponent<Button>()) << c.buttons[i];
      const Rect r = button->WorldRect();
      EXPECT_GE(std::min(r.width, r.height), 80.0f) << c.buttons[i];
      // Whatever else is on screen, the open dialog's button takes the touch at its centre.
      const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
      const GameObject* top = nullptr;
      for (const HitTarget& hit : engine.HitTargets()) {
        if (hit.localRect.Contains(hit.worldToLocal.Apply(centre))) top = hit.object;
      }
      EXPECT_EQ(top, button) << c.buttons[i];
    }
    window->SetActive(false);
  }
  EXPECT_EQ(engine.scenes().Find<TutrialManager>()->forCocosUserDialog,
            engine.scenes().FindObject(layer + "ForCocosUserDialog")->GetComponent<ForCocosUserDialog>());
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(MainSceneTest, EachTabShowsItsOwnScreenAndHidesTheOthers) {
  const std::string safe = "Main/Canvas/SafeArea/";
  const std::vector<std::string> names = {"Hunting", "Sale", "Shop", "Library"};
  auto shown = [&] {
    std::string which;
    for (const std::string& name : names) {
      if (!Canvas::Drawn(*engine.scenes().FindObject(safe + "Screens/" + name))) continue;
      which += which.empty() ? name : "+" + name;
    }
    return which;
  };
  EXPECT_EQ(shown(), "Sale") << "the game opens on the market";
  // Through the finger, as a player taps: the tab is the topmost touch target at its centre.
  for (const char* name : {"Hunting", "Shop", "Library", "Sale", "Hunting"}) {
    SCOPED_TRACE(name);
    const GameObject* tab = engine.scenes().FindObject(safe + "Tabs/" + std::string(name));
    ASSERT_NE(tab, nullptr);
    const Rect r = tab->WorldRect();
    EXPECT_GE(std::min(r.width, r.height), 80.0f);
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    engine.pointer().QueueDown(centre);
    engine.pointer().QueueUp(centre);
    engine.Step(1.0 / 60);
    EXPECT_EQ(shown(), name);
    EXPECT_EQ(tab->GetComponent<Image>()->sprite, "ui_tab_selected");
    // The mascot keeps the market's shop: it is not on the other screens.
    EXPECT_EQ(engine.scenes().FindObject(safe + "Mascot/NormalSabu")->activeInHierarchy(), std::string(name) == "Sale");
  }
  // An open dialog lies over the tab bar: a tap on a tab does not reach it.
  GameObject* notice = engine.scenes().FindObject(safe + "Dialogs/ConfirmationDialog");
  notice->GetComponent<DialogBase>()->ShowDialog();
  engine.Step(1.0);
  const Rect r = engine.scenes().FindObject(safe + "Tabs/Shop")->WorldRect();
  const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  engine.pointer().QueueDown(centre);
  engine.pointer().QueueUp(centre);
  engine.Step(1.0 / 60);
  EXPECT_EQ(shown(), "Hunting");
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// The market as the player looks at it: a shopper stands among the lines of mats with depth. The test shopper is
// the game's own template, held still at the places the walk stops at (80 below a mat) and on the street.
TEST_F(MainSceneTest, ShoppersDrawBehindTheLinesOfMatsNearerTheStreetAndInFrontOfTheRest) {
  const std::string sale = "Main/Canvas/SafeArea/Screens/Sale/";
  GameObject* lane = engine.scenes().FindObject(sale + "Shoppers");
  ASSERT_NE(lane, nullptr);
  GameObject* shopper = engine.templates().Instantiate("shopper", *lane);
  ASSERT_NE(shopper, nullptr);
  shopper->GetComponent<ShopperDollyCart>()->SetEnabled(false);
  shopper->Find("Figure/Body")->GetComponent<Image>()->sprite = "ui_star";
  // A player owning all six mats.
  for (int i = 0; i < 6; ++i) engine.scenes().FindObject(sale + "Market/Mat" + std::to_string(i))->SetActive(true);
  const Affine2 worldToLane = lane->LocalToWorld().Inverse();
  auto standBelow = [&](const char* mat) {
    const Vec2 at = worldToLane.Apply(engine.scenes().FindObject(sale + "Market/" + mat)->WorldPosition());
    shopper->localPosition = {at.x, at.y - 80.0f};
    engine.Step(1.0 / 60);
  };
  // Draw positions: the shopper's body, and the mat picture under a mat's centre.
  auto drawIndex = [&](const std::string& sprite, Vec2 world) {
    const Vec2 at{world.x, engine.screen().Size().y - world.y};  // the draw list counts y downwards
    DrawList list;
    engine.BuildDrawList(list);
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
      const DrawCommand& c = list.commands[i];
      if (c.sprite == sprite && c.rect.Contains(at)) return static_cast<int>(i);
    }
    return -1;
  };
  auto centre = [&](const std::string& path) {
    const Rect r = engine.scenes().FindObject(sale + path)->WorldRect();
    return Vec2{r.x + r.width / 2, r.y + r.height / 2};
  };
  auto body = [&] { return centre("Shoppers/shopper/Figure/Body"); };
  struct Case {
    const char* standsAt;
    const char* drawnOver;   // the mat whose line it stands in front of
    const char* drawnUnder;  // a mat of a line nearer the street, or nullptr
  };
  const Case cases[] = {{"Mat1", "Mat1", "Mat4"}, {"Mat4", "Mat4", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standsAt);
    standBelow(c.standsAt);
    const int self = drawIndex("ui_star", body());
    ASSERT_GE(self, 0);
    const int over = drawIndex("ui_mat", centre(std::string("Market/") + c.drawnOver));
    ASSERT_GE(over, 0);
    EXPECT_GT(self, over);
    if (c.drawnUnder != nullptr) {
      const int under = drawIndex("ui_mat", centre(std::string("Market/") + c.drawnUnder));
      ASSERT_GE(under, 0);
      EXPECT_LT(self, under);
    }
    // Standing at a mat, its figure covers no mat of another line.
    const Rect figure = shopper->Find("Figure/Body")->WorldRect();
    for (int i = 0; i < 6; ++i) {
      const std::string mat = "Mat" + std::to_string(i);
      if ((i < 3) == (std::string(c.standsAt) < "Mat3")) continue;
      const Rect r = engine.scenes().FindObject(sale + "Market/" + mat)->WorldRect();
      const bool apart = figure.x + figure.width <= r.x || r.x + r.width <= figure.x ||
                         figure.y + figure.height <= r.y || r.y + r.height <= figure.y;
      EXPECT_TRUE(apart) << mat;
    }
    // The fever button stays on top of any shopper passing it.
    EXPECT_GT(drawIndex("ui_fever", centre("FeverButton")), self);
  }
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Every control a player presses on the market and collection screens is at least 80 units both ways, and none of
// them lies under the tab bar or the header.
TEST_F(MainSceneTest, MarketAndCollectionControlsAreFingerSizedAndBetweenHeaderAndTabs) {
  const std::string safe = "Main/Canvas/SafeArea/";
  const Rect header = engine.scenes().FindObject(safe + "Header")->WorldRect();
  const Rect tabs = engine.scenes().FindObject(safe + "Tabs")->WorldRect();
  for (const char* path : {"Screens/Sale/Market/Mat0", "Screens/Sale/Market/Mat5", "Screens/Sale/FeverButton",
                           "Screens/Hunting/HuntingPlace/List/Content/Area0",
                           "Screens/Hunting/HuntingPlace/List/Content/Area15",
                           "Screens/Hunting/Collection/InProgress/SkipButton",
                           "Screens/Hunting/Collection/Completed/GetItemButton"}) {
    SCOPED_TRACE(path);
    const GameObject* control = engine.scenes().FindObject(safe + path);
    ASSERT_NE(control, nullptr);
    const Rect r = control->WorldRect();
    EXPECT_GE(std::min(r.width, r.height), 80.0f);
    EXPECT_GE(r.y, tabs.y + tabs.height);
    EXPECT_LE(r.y + r.height, header.y);
  }
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// An empty mat invites a tap; goods on it take the invitation's place, and it comes back when they are sold out.
TEST_F(MainSceneTest, AnEmptyMatShowsItsInvitationExactlyWhileItHoldsNothing) {
  const std::string mat = "Main/Canvas/SafeArea/Screens/Sale/Market/Mat0";
  GameObject* hint = engine.scenes().FindObject(mat + "/EmptyHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->activeInHierarchy());
  EXPECT_EQ(engine.scenes().FindObject(mat + "/EmptyHint/Caption")->GetComponent<Text>()->text, "タップで並べる");
  auto* box = engine.scenes().FindObject(mat)->GetComponent<SaleBox>();
  for (const std::int32_t count : {3, 1, 0}) {
    box->numOfItemsInSaleBox.SetValue(count);
    engine.Step(1.0 / 60);
    EXPECT_EQ(hint->activeSelf(), count == 0) << count;
  }
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}
