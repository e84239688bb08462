/*
 * Builds the gallery from the shipped data and compares the resulting objects with that same data,
 * first as plain sets of shown texts and sprites, then cell by cell through object paths. The data
 * is loaded once for the suite, while each test gets a fresh engine and scene. Only the scrolling
 * test steps the engine; it compares draw lists built before and after a drag. In the paths,
 * districts, characters and rarities count from 1, but a character's pictures count from 0.
 */
#include "scenes/gallery_scene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scroll_view.h"
#include "platform/sprite_catalogue.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/gallery_text.h"

namespace {

const std::filesystem::path kAssets = YAMIKIN_DEFAULT_ASSET_DIR;

// Joins the lines without putting a space between them, so a name the designer broke in two can be
// compared with its one-line form.
std::string WithoutBreaks(std::string text) {
  std::erase(text, '\n');
  return text;
}

// The gallery built from the shipped designer data.
class GalleryTest : public ::testing::Test {
 protected:
  // Shared by the tests of the suite and read by the scene builder, so it has to outlive each
  // test's engine. It is freed only after the last test.
  static void SetUpTestSuite() { content_ = new GameContent(GameContent::Load(kAssets)); }
  static void TearDownTestSuite() {
    delete content_;
    content_ = nullptr;
  }
  void SetUp() override {
    engine.scenes().Register(GalleryScene::Name, [](Scene& scene) { GalleryScene::Build(scene, *content_); });
    engine.scenes().LoadSceneNow(GalleryScene::Name);
    for (const auto& root : engine.scenes().ActiveScene()->roots()) {
      root->GetComponentsInChildren(texts);
      root->GetComponentsInChildren(images);
    }
    // Both sets are copies taken right after loading and say only that something is shown
    // somewhere, not where. The pointers in `texts` and `images` belong to the scene.
    for (const Text* t : texts) shownTexts.insert(WithoutBreaks(t->text));
    for (const Image* i : images) shownSprites.insert(i->sprite);
  }
  const Catalogue& catalogue() const { return content_->catalogue; }
  // Paths start below the list object; the empty path reaches the list itself, which the scrolling
  // test uses to get its ScrollView.
  GameObject& Object(const std::string& path) {
    GameObject* o = engine.scenes().FindObject("Gallery/Canvas/List/" + path);
    if (o == nullptr) ADD_FAILURE() << "no object " << path;
    return *o;
  }
  std::string TextAt(const std::string& path) { return Object(path).GetComponent<Text>()->text; }
  // Finds the first text command whose whole text matches, line breaks included, or null. The
  // result points into `list`, so it holds only while that list is alive and unchanged.
  const DrawCommand* Drawn(const DrawList& list, const std::string& text) {
    for (const DrawCommand& c : list.commands) {
      if (c.kind == DrawKind::Text && c.text == text) return &c;
    }
    return nullptr;
  }

  static GameContent* content_;
  Engine engine;
  std::vector<Text*> texts;
  std::vector<Image*> images;
  std::set<std::string> shownTexts;
  std::set<std::string> shownSprites;
};

GameContent* GalleryTest::content_ = nullptr;

TEST_F(GalleryTest, ShowsEveryGoodOfEveryDistrictWithItsPictureAndName) {
  // 16 districts with 6 goods each make 96.
  ASSERT_EQ(catalogue().items.ItemLists().size(), 96u);
  for (const Item* item : catalogue().items.ItemLists()) {
    EXPECT_TRUE(shownTexts.count(item->ItemNameOneLine())) << item->ItemNameOneLine();
    EXPECT_TRUE(shownSprites.count(item->ItemSprite())) << item->ItemSprite();
  }
  for (const Area& area : catalogue().areas.AreaList()) {
    EXPECT_TRUE(shownTexts.count(std::string(AreaNameText(area.AreaName())))) << AreaNameText(area.AreaName());
    EXPECT_TRUE(shownSprites.count(area.AreaButtonSprite())) << area.AreaButtonSprite();
  }
}

TEST_F(GalleryTest, DistrictCardsFollowTheOpeningOrderWithTheirTimesSharesAndGoods) {
  const auto& areas = catalogue().areas.AreaList();
  ASSERT_EQ(areas.size(), 16u);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const std::string card = "Content/District" + std::to_string(i + 1) + "/";
    SCOPED_TRACE(card);
    EXPECT_EQ(TextAt(card + "Banner/Name"), AreaNameText(areas[i].AreaName()));
    // The time grows by 30 seconds per card: the first shows 30 seconds, the sixteenth 16 × 30 =
    // 480 seconds, which is 8 minutes.
    EXPECT_EQ(TextAt(card + "Time"), "取り立て時間 " + GalleryText::Duration(30 * static_cast<int>(i + 1)));
    const auto shares = GalleryText::SharesByRarity(areas[i].ItemProvability());
    ASSERT_EQ(shares.size(), 6u);
    // The shares come commonest first, so index r belongs to rarity r + 1.
    for (std::size_t r = 0; r < shares.size(); ++r) {
      const std::string cell = card + "Weights/Rarity" + std::to_string(r + 1) + "/";
      EXPECT_EQ(TextAt(cell + "Rarity"), "★" + std::to_string(r + 1));
      EXPECT_EQ(TextAt(cell + "Share"), shares[r]);
    }
    const auto goods = catalogue().items.AreaItemList(areas[i].AreaName());
    ASSERT_EQ(goods.size(), 6u);
    for (const Item* item : goods) {
      // Rows are named by rarity, not by place in the list. Two goods of one rarity in a district
      // would lead to the same row, and one of them would fail the comparisons.
      const std::string row = card + "Good" + std::to_string(item->Rarity()) + "/";
      EXPECT_EQ(TextAt(row + "Name"), item->ItemName());  // two lines where the designer broke it
      EXPECT_EQ(Object(row + "Picture").GetComponent<Image>()->sprite, item->ItemSprite());
      EXPECT_EQ(TextAt(row + "Value"), std::to_string(item->Value()) + "万円");
      EXPECT_EQ(TextAt(row + "Rarity"), GalleryText::RarityMarks(item->Rarity()));
      EXPECT_EQ(TextAt(row + "Goal"), "目標 " + std::to_string(item->SalesGoal()) + "個");
      EXPECT_EQ(TextAt(row + "Reward"), GalleryText::Reward(*item));
    }
  }
  // The first district's lottery as shipped, and the lucky charm of 浅草.
  EXPECT_EQ(TextAt("Content/District1/Weights/Rarity1/Share"), "53%");
  EXPECT_EQ(TextAt("Content/District6/Good6/Reward"), "開運のお守り");
}

TEST_F(GalleryTest, ShowsEveryPictureOfEveryCharacterCollectorAndShopper) {
  const auto& characters = catalogue().characters.CharacterList();
  ASSERT_FALSE(characters.empty());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string name(CharacterNameText(characters[i].name));
    for (std::size_t n = 0; n < characters[i].sprite.size(); ++n) {
      const std::string cell = "Content/Character" + std::to_string(i + 1) + "/Picture" + std::to_string(n) + "/";
      EXPECT_EQ(Object(cell + "Art").GetComponent<Image>()->sprite, characters[i].sprite[n]);
      EXPECT_EQ(TextAt(cell + "Caption"), name + " #" + std::to_string(n));
    }
  }
  // Pictures of collectors and shoppers are looked up only in the set of shown sprites, so their
  // cells may move without breaking this test.
  std::vector<std::string> others;
  for (const Collecter& c : catalogue().collecters.CollecterList()) others.insert(others.end(), c.sprite.begin(), c.sprite.end());
  for (const ShopperDataBase& shoppers : catalogue().shoppers) {
    ASSERT_FALSE(shoppers.ShopperLists().empty());
    for (const Shopper& s : shoppers.ShopperLists()) {
      EXPECT_TRUE(shownTexts.count(std::string(CharacterNameText(s.characterName))));
      others.insert(others.end(), s.shopperSprite.begin(), s.shopperSprite.end());
    }
  }
  for (const std::string& sprite : others) EXPECT_TRUE(shownSprites.count(sprite)) << sprite;
}

TEST_F(GalleryTest, ItsOwnPicturesHaveArtAndEveryTextIsReadableOnAPhone) {
  // The catalogue's pictures are the art's business; the panels, badges and icons the gallery picks are its own.
  std::set<std::string> named;
  // Gathers the sprite names that come from the data; whatever else the gallery shows was chosen
  // by the gallery itself and must be in the sprite catalogue.
  for (const Item* item : catalogue().items.ItemLists()) named.insert(item->ItemSprite());
  for (const Area& area : catalogue().areas.AreaList()) named.insert(area.AreaButtonSprite());
  for (const Character& c : catalogue().characters.CharacterList()) named.insert(c.sprite.begin(), c.sprite.end());
  for (const Collecter& c : catalogue().collecters.CollecterList()) named.insert(c.sprite.begin(), c.sprite.end());
  for (const ShopperDataBase& shoppers : catalogue().shoppers) {
    for (const Shopper& s : shoppers.ShopperLists()) named.insert(s.shopperSprite.begin(), s.shopperSprite.end());
  }
  std::string error;
  const auto sprites = SpriteCatalogue::Load((kAssets / "sprites.json").string(), error);
  ASSERT_TRUE(sprites) << error;
  int own = 0;
  for (const std::string& name : shownSprites) {
    if (named.count(name)) continue;
    ++own;
    EXPECT_NE(sprites->Find(name), nullptr) << name;
  }
  // Without this the loop could pass by having checked nothing, for instance if the scene lost its
  // panels and icons.
  EXPECT_GT(own, 0);
  for (const Text* t : texts) EXPECT_GE(t->fontSize, 22.0f) << t->gameObject().Path();
}

TEST_F(GalleryTest, DraggingScrollsTheListAndClipsWhatLeavesTheScreen) {
  auto* view = Object("").GetComponent<ScrollView>();
  ASSERT_NE(view, nullptr);
  engine.Step(1.0 / 60);
  DrawList before;
  engine.BuildDrawList(before);
  const DrawCommand* title = Drawn(before, "カタログ");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->clipped);
  // Draw lists count y downwards, so `rect.y` is the top edge: the title starts at or below the
  // top of the view.
  EXPECT_GE(title->rect.y, title->clip.y);

  // The finger goes down on the first district and slides 600 units up the screen.
  const Vec2 start{360, 700};
  // Pointer positions count y upwards. The finger goes from 700 to 1300 in steps of 100, ending
  // past the 1280 top of the screen, and the drag still counts in full. All of these events are
  // queued first and handled by the single step that follows.
  engine.pointer().QueueDown(start);
  for (int i = 1; i <= 6; ++i) engine.pointer().QueueMove(start + Vec2{0, 100.0f * static_cast<float>(i)});
  engine.pointer().QueueUp(start + Vec2{0, 600});
  engine.Step(1.0 / 60);
  // The content follows the finger one to one, with no distance lost to a drag threshold and no
  // extra glide in the step of the release.
  EXPECT_FLOAT_EQ(view->content->localPosition.y, 600.0f);
  EXPECT_GT(view->NormalizedPosition(), 0.0f);

  DrawList after;
  engine.BuildDrawList(after);
  title = Drawn(after, "カタログ");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->clipped);
  // The clip is the view's window and stays put while the content moves under it.
  EXPECT_EQ(title->clip, (Rect{0, 0, 720, 1280}));
  EXPECT_LE(title->rect.yMax(), title->clip.y);  // wholly above the view: nothing of it shows
  // A good that was below the screen has come into the view.
  const std::string fourth = catalogue().items.AreaItemList(AreaName::新宿)[3]->ItemName();
  // `before` must still be alive here, as the two pointers look into separate lists. The good's
  // top edge was at or past the bottom of the view; after the drag both its edges lie inside.
  const DrawCommand* below = Drawn(before, fourth);
  const DrawCommand* shown = Drawn(after, fourth);
  ASSERT_NE(below, nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_GE(below->rect.y, below->clip.yMax());
  EXPECT_GE(shown->rect.y, shown->clip.y);
  EXPECT_LE(shown->rect.yMax(), shown->clip.yMax());

  // The list stops at its end: the last shopper card is then on screen.
  view->ScrollBy({0, 1.0e7f});
  // The huge distance is cut off at the end of the list, where the normalized position is 1.
  EXPECT_FLOAT_EQ(view->NormalizedPosition(), 1.0f);
  DrawList end;
  engine.BuildDrawList(end);
  const auto& late = catalogue().shoppers[1].ShopperLists();
  ASSERT_FALSE(end.commands.empty());
  // Expects the caption of the last picture of the last shopper in the second list to be the final
  // draw command. Anything the scene draws after it, even an overlay, would change what `back()`
  // returns.
  const DrawCommand& lastDrawn = end.commands.back();
  EXPECT_EQ(lastDrawn.text, GalleryText::PictureNameLines(late.back().shopperSprite.back(), 15));
  EXPECT_GE(lastDrawn.rect.y, lastDrawn.clip.y);
  EXPECT_LE(lastDrawn.rect.yMax(), lastDrawn.clip.yMax());
}

}  // namespace
