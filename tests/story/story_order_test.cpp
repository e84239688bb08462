/*
 * Checks the loading of the story order from both sides. The first test reads the shipped file and
 * pins its length, the visits per character and a few fixed places. The second writes faulty order
 * files into a scratch folder, one per case, and expects loading to throw a DataError with the
 * exact message.
 */
#include "story/story_order.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/data_error.h"
#include "support/scratch_folder.h"

// The shipped order: 41 visits by the eight story characters, as many episodes each as the story has for them.
TEST(StoryOrder, TheShippedOrderHasFortyOneVisitsOfTheEightStoryCharacters) {
  const StoryOrder order = StoryOrder::Load(YAMIKIN_DEFAULT_ASSET_DIR);
  EXPECT_TRUE(order.warnings.Empty());
  // Fatal, since the fixed places read below need a full list.
  ASSERT_EQ(order.entries.size(), StoryOrder::kLength);
  std::map<std::string, int> visits;
  for (const CharacterName name : order.entries) ++visits[std::string(CharacterNameText(name))];
  // The counts add up to 41 (five times 5, twice 6 and 4). Comparing whole maps also fails on a
  // character not listed here.
  EXPECT_EQ(visits, (std::map<std::string, int>{{"まゆみ", 5}, {"たくみ", 5}, {"みき", 5}, {"竜也", 5}, {"石田", 5},
                                                {"すみれ", 6}, {"宝条", 6}, {"だめ郎", 4}}));
  EXPECT_EQ(order.entries.front(), CharacterName::まゆみ);
  EXPECT_EQ(order.entries[36], CharacterName::まゆみ);
  EXPECT_EQ(order.entries.back(), CharacterName::宝条);
}

// A bad order is refused with the file, the field (the entry, where one is at fault) and what was found.
TEST(StoryOrder, ABadOrderIsRefusedNamingTheFileTheEntryAndWhatWasFound) {
  std::string fortyOne;
  for (std::size_t i = 0; i < StoryOrder::kLength; ++i) fortyOne += std::string(i == 0 ? "" : ",") + "\"まゆみ\"";
  // Cutting after the first comma drops one name, leaving 40 entries.
  std::string forty = fortyOne.substr(fortyOne.find(',') + 1);
  std::string withStranger = fortyOne;
  // Swaps only the last name, so the length stays right and the fault lies at index 40. 男 is a
  // CharacterName, yet not one a story visit may use.
  withStranger.replace(withStranger.rfind("\"まゆみ\""), std::string("\"まゆみ\"").size(), "\"男\"");
  const struct {
    const char* name;
    std::string json;
    std::string message;
  } cases[] = {
      {"no list", R"({"order": []})",
       "data/story/order.json: field \"storyCharactorOrderList\": missing (expected a list of exactly 41 story "
       "character names)"},
      {"not a list", R"({"storyCharactorOrderList": "まゆみ"})",
       "data/story/order.json: field \"storyCharactorOrderList\": expected a list of exactly 41 story character "
       "names, got \"まゆみ\""},
      {"one visit short", "{\"storyCharactorOrderList\": [" + forty + "]}",
       "data/story/order.json: field \"storyCharactorOrderList\": expected a list of exactly 41 story character "
       "names, got 40 entries"},
      {"not a story character", "{\"storyCharactorOrderList\": [" + withStranger + "]}",
       "data/story/order.json: field \"storyCharactorOrderList[40]\": expected one of まゆみ, たくみ, みき, すみれ, "
       "竜也, 石田, 宝条, だめ郎, got \"男\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto dataDir = folder / "data";
    std::filesystem::create_directories(dataDir / "story");
    ScratchFolder::WriteText(dataDir / "story" / "order.json", c.json);
    try {
      StoryOrder::Load(dataDir);
      // Reached only when loading did not throw, so an accepted bad order fails its case.
      ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
      // Compares the full text, so any rewording of the loader's messages must be repeated in the
      // cases above.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}
