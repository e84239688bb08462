#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/item.h"
#include "catalogue/item_manager.h"
#include "market/market_scene_fixture.h"
#include "platform/image.h"
#include "platform/pointer_event.h"
#include "platform/text.h"
#include "platform/toggle.h"
#include "story/item_select_panel.h"
#include "story/library_manager.h"
#include "story/page_scroll_rect.h"
#include "story/story_manager.h"
#include "tutorial/tab_panel_manager.h"

namespace {

const std::string kLibrary = "Main/Canvas/SafeArea/Screens/Library/";
const std::string kFirst = kLibrary + "LibrarySelectPanel/";
const std::string kCharacters = kLibrary + "CharacterSelectPanel/";
const std::string kStories = kLibrary + "StorySelectPanel/";
const std::string kGoods = kLibrary + "ItemSelectPanel/";
// The story characters' cards in order: まゆみ, たくみ, みき, すみれ, 竜也, 石田, 宝条, だめ郎.
const std::vector<std::string> kCardFaces = {"chara_mayumi_0",  "chara_takumi_0", "chara_miki_0",   "chara_sumire_0",
                                             "chara_tatsuya_0", "chara_ishida_0", "chara_houjou_0", "chara_damero_0"};

// The game scene of a finished tutorial with `cleared` episodes, the library tab in view on its first panel.
class LibraryTest : public MarketSceneTest {
 protected:
  void OpenLibrary(int cleared) {
    SaveStore::SetInt(StoryManager::WholeStoryNumKey, cleared);
    Start();
    TabPanelManager::Instance()->toggle[TabPanelManager::kLibraryTab]->SetIsOn(true);
    Step();
  }
  void Step() { engine.Step(kFrame); }
  void Press(const std::string& path) {
    ButtonAt(path).SimulatePress();
    Step();
  }
  void Click(const std::string& path) {
    ButtonAt(path).SimulateClick();
    Step();
  }
  void PressLibraryTab() {
    Object("Main/Canvas/SafeArea/Tabs/Library").GetComponent<Toggle>()->SimulatePress();
    Step();
  }
  bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
  std::string TextAt(const std::string& path) { return Object(path).GetComponent<Text>()->text; }
  std::vector<bool> PanelsShown() {
    std::vector<bool> shown;
    for (const std::string& panel : {kFirst, kCharacters, kStories, kGoods})
      shown.push_back(Shown(panel.substr(0, panel.size() - 1)));
    return shown;
  }
  std::string Card(int i) { return kCharacters + "Characters/Character" + std::to_string(i); }
  std::string Cell(int page, int i) {
    return kGoods + "Pages/Content/Page" + std::to_string(page) + "/Goods/Item" + std::to_string(i);
  }
  long LoadStoryLines() {
    const auto lines = log_.Lines();
    return std::count_if(lines.begin(), lines.end(),
                         [](const LogLine& line) { return line.text.find("LoadStory: ") != std::string::npos; });
  }
  PageScrollRect& Strip() { return *ItemSelectPanel::Instance()->pageScrollRect; }
  void DragBy(float dx) {
    PointerEvent e;
    e.position = {100, 0};
    Strip().OnBeginDrag(e);
    e.position = {100 + dx, 0};
    Strip().OnEndDrag(e);
  }
};

}  // namespace

// A character's card opens with the character's first cleared episode: the question mark gives way to the face at
// its own size, and only an opened card takes a tap.
TEST_F(LibraryTest, ACharacterCardOpensOnceTheCharactersFirstEpisodeIsCleared) {
  struct Case {
    int cleared;
    std::vector<bool> open;
  };
  const Case cases[] = {
      {0, {false, false, false, false, false, false, false, false}},
      {1, {true, false, false, false, false, false, false, false}},
      {4, {true, true, true, false, false, false, false, false}},
      {9, {true, true, true, true, true, true, true, false}},
      {13, {true, true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("wholeStoryNum " + std::to_string(c.cleared));
    OpenLibrary(c.cleared);
    Press(kFirst + "CharacterButton");
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, true, false, false}));
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(kCardFaces[static_cast<std::size_t>(i)]);
      const bool open = c.open[static_cast<std::size_t>(i)];
      EXPECT_EQ(Shown(Card(i) + "/Question"), !open);
      EXPECT_EQ(Shown(Card(i) + "/Face/Picture"), open);
      if (open) {
        const Image& face = *Object(Card(i) + "/Face/Picture").GetComponent<Image>();
        EXPECT_EQ(face.sprite, kCardFaces[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Object(Card(i) + "/Face/Picture").Size(), Vec2(300, 300));
      }
      Press(Card(i));
      EXPECT_EQ(Shown(kLibrary + "StorySelectPanel"), open) << "a tap on the card";
      if (open) Press(kStories + "BackButton");
    }
  }
}

// The story panel lists exactly the cleared episodes as replays and the rest of the character's episodes as locked
// rows; a replay asks the story manager for that character's episode.
TEST_F(LibraryTest, TheStoryPanelReplaysExactlyTheClearedEpisodes) {
  struct Case {
    int cleared;
    int card;
    const char* name;
    int clearedEpisodes;
    int episodes;
  };
  const Case cases[] = {
      {13, 2, "みき", 2, 5},
      {17, 0, "まゆみ", 3, 5},
      {41, 7, "だめ郎", 4, 4},
      {41, 3, "すみれ", 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.cleared));
    OpenLibrary(c.cleared);
    Press(kFirst + "CharacterButton");
    Press(Card(c.card));
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, true, true, false})) << "laid over the characters";
    EXPECT_EQ(TextAt(kStories + "Header/Name"), c.name);
    for (int i = 0; i < 6; ++i) {
      const std::string n = std::to_string(i);
      EXPECT_EQ(Shown(kStories + "Stories/Story" + n), i < c.clearedEpisodes) << "episode " << i;
      EXPECT_EQ(Shown(kStories + "Stories/Locked" + n), i >= c.clearedEpisodes && i < c.episodes) << "episode " << i;
    }
    EXPECT_EQ(TextAt(kStories + "Stories/Story0/Label"), "第1話");
    const int last = c.clearedEpisodes - 1;
    Press(kStories + "Stories/Story" + std::to_string(last));
    EXPECT_EQ(std::string(CharacterNameText(StoryManager::Instance()->loadCharacterName)), c.name);
    EXPECT_EQ(StoryManager::Instance()->loadStoryNum, last);
    EXPECT_EQ(StoryManager::Instance()->wholeStoryNum.Value(), c.cleared) << "a replay changes no progress";
  }
}

// The panels hand out one tap action per button however often they open, and the back buttons lead from the
// episodes to the characters and from the characters or the goods to the first panel, each with the tap sound.
TEST_F(LibraryTest, ReopeningThePanelsManyTimesStillStartsOneReplayPerTap) {
  OpenLibrary(13);
  for (int round = 0; round < 5; ++round) {
    Press(kFirst + "CharacterButton");
    Press(Card(2));
    Press(kStories + "BackButton");
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, true, false, false}));
    Press(kCharacters + "BackButton");
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{true, false, false, false}));
  }
  Press(kFirst + "CharacterButton");
  Press(Card(2));
  log_.Clear();
  Heard();
  Press(kStories + "Stories/Story1");
  EXPECT_EQ(LoadStoryLines(), 1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"effect 0"}));

  Press(kStories + "BackButton");
  Press(kCharacters + "BackButton");
  Press(kFirst + "ItemButton");
  EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, false, true}));
  Press(kGoods + "BackButton");
  EXPECT_EQ(PanelsShown(), (std::vector<bool>{true, false, false, false}));
}

// Every press of the library tab, also while the library is in view, opens it on its first panel again.
TEST_F(LibraryTest, EveryPressOfTheLibraryTabStartsAtTheFirstPanel) {
  OpenLibrary(13);
  Press(kFirst + "CharacterButton");
  Press(Card(0));
  PressLibraryTab();
  EXPECT_EQ(PanelsShown(), (std::vector<bool>{true, false, false, false}));
  Press(kFirst + "ItemButton");
  PressLibraryTab();
  EXPECT_EQ(PanelsShown(), (std::vector<bool>{true, false, false, false}));
}

// The goods page of a district: goods owned once show their own colours and name, the others a black silhouette
// and "??????", the medal marks a reached sales goal; every cell, owned or not, opens the goods card. The pages are
// filled afresh each time, so a library emptied since turns its goods back into silhouettes.
TEST_F(LibraryTest, TheGoodsPagesShowOwnedGoodsAndSilhouettesAndOpenTheCard) {
  OpenLibrary(0);
  ItemManager& items = *ItemManager::Instance();
  items.libraryItemDictionary.Set(0, true);
  items.libraryItemDictionary.Set(2, true);
  const Item& tshirt = *items.itemDataBase->ItemById(0);
  items.salesDictionary.Set(0, tshirt.SalesGoal());
  items.salesDictionary.Set(2, items.itemDataBase->ItemById(2)->SalesGoal() - 1);
  Press(kFirst + "ItemButton");

  EXPECT_EQ(TextAt(kGoods + "Pages/Content/Page0/AreaText"), "新宿");
  EXPECT_EQ(TextAt(kGoods + "Pages/Content/Page15/AreaText"), AreaNameText(items.itemDataBase->ItemById(95)->areaName));
  EXPECT_EQ(TextAt(kGoods + "PageText"), "1/16");
  struct Look {
    int cell;
    bool owned;
    bool medal;
  };
  for (const Look& look : {Look{0, true, true}, Look{1, false, false}, Look{2, true, false}, Look{5, false, false}}) {
    SCOPED_TRACE("cell " + std::to_string(look.cell));
    const std::string cell = Cell(0, look.cell);
    const Item& item = *items.itemDataBase->ItemById(look.cell);
    const Image& picture = *Object(cell + "/Picture").GetComponent<Image>();
    EXPECT_EQ(picture.sprite, item.ItemSprite());
    EXPECT_EQ(picture.color, look.owned ? Color::White() : Color::Black());
    EXPECT_EQ(Object(cell + "/Name").GetComponent<Text>()->enabled(), look.owned);
    EXPECT_EQ(TextAt(cell + "/Name"), item.ItemName());
    EXPECT_EQ(Shown(cell + "/Unknown"), !look.owned);
    EXPECT_EQ(Shown(cell + "/Medal"), look.medal);
  }

  Click(Cell(0, 1));
  Run(0.5);
  EXPECT_TRUE(Shown(std::string(kDialogs) + "/ItemDialog"));
  EXPECT_EQ(TextAt(std::string(kDialogs) + "/ItemDialog/Panel/Name"), "??????");
  Click(std::string(kDialogs) + "/ItemDialog/Panel/CloseButton");
  Run(0.5);
  Click(Cell(0, 0));
  Run(0.5);
  EXPECT_EQ(TextAt(std::string(kDialogs) + "/ItemDialog/Panel/Name"), tshirt.ItemNameOneLine());
  Click(std::string(kDialogs) + "/ItemDialog/Panel/CloseButton");
  Run(0.5);

  items.libraryItemDictionary.Clear();
  Press(kGoods + "BackButton");
  Press(kFirst + "ItemButton");
  EXPECT_EQ(Object(Cell(0, 0) + "/Picture").GetComponent<Image>()->color, Color::Black());
  EXPECT_TRUE(Shown(Cell(0, 0) + "/Unknown"));
}

// The arrows turn one page within the sixteen (on the first page the left arrow only sounds and bounces); a drag
// turns one page towards its direction once it is 5 units long, and never past either end.
TEST_F(LibraryTest, ArrowsAndDragsTurnOnePageWithinTheSixteen) {
  OpenLibrary(0);
  Press(kFirst + "ItemButton");
  Heard();
  Press(kGoods + "LeftButton");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"effect 0"}));
  EXPECT_NE(Object(kGoods + "LeftButton").localScale, Vec2(1, 1)) << "the punch";
  Run(0.5);
  EXPECT_EQ(Strip().prevPageIndex, 0);
  EXPECT_EQ(TextAt(kGoods + "PageText"), "1/16");

  Press(kGoods + "RightButton");
  Run(0.5);
  EXPECT_EQ(TextAt(kGoods + "PageText"), "2/16");
  EXPECT_FLOAT_EQ(Object(kGoods + "Pages/Content").localPosition.x, -Strip().pageWidth);
  EXPECT_FLOAT_EQ(Strip().pageWidth, 660);

  struct Drag {
    int from;
    float dx;
    int to;
  };
  for (const Drag& drag : {Drag{5, -4, 5}, Drag{5, 4, 5}, Drag{15, -5, 15}, Drag{3, 5, 2}, Drag{0, 5, 0},
                           Drag{3, -5, 4}, Drag{14, -300, 15}}) {
    SCOPED_TRACE("from " + std::to_string(drag.from) + " by " + std::to_string(drag.dx));
    Strip().movePageTo(drag.from, false);
    log_.Clear();
    DragBy(drag.dx);
    Run(0.5);
    EXPECT_EQ(Strip().prevPageIndex, drag.to);
    EXPECT_FLOAT_EQ(Object(kGoods + "Pages/Content").localPosition.x, -660.0f * static_cast<float>(drag.to));
    EXPECT_EQ(TextAt(kGoods + "PageText"), std::to_string(drag.to + 1) + "/16");
    const auto lines = log_.Lines();
    const std::string logged = "dragPageIndex" + std::to_string(drag.from) + "pageIndex" + std::to_string(drag.to);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const LogLine& line) { return line.text.find(logged) != std::string::npos; }),
              lines.end());
  }
  Strip().movePageTo(15, false);
  Press(kGoods + "RightButton");
  Run(0.5);
  EXPECT_EQ(Strip().prevPageIndex, 15);
}
