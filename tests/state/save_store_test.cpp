/*
 * Checks how SaveStore turns dictionaries, integer lists, flags and plain values into entries of a
 * SettingsStore, and how it reads them back. The fixture hands a store in a scratch folder to the
 * static SaveStore through Use and takes it away again before that store dies. Dictionaries become
 * JSON with parallel keys and values arrays, lists an array under "list". Reading separates two
 * situations: an absent or empty entry gives the caller's fallback, while text that breaks the
 * rules gives an empty result.
 */
#include "state/save_store.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"

namespace {

using IntPairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

class SaveStoreTest : public ::testing::Test {
 protected:
  SaveStoreTest() : settings_(folder_ / "settings.json") { SaveStore::Use(&settings_); }
  // SaveStore holds a plain pointer to settings_, so it must be cleared before the member is
  // destroyed.
  ~SaveStoreTest() override { SaveStore::Use(nullptr); }

  // Has to stay ahead of settings_, whose initialiser builds its path from this folder.
  ScratchFolder folder_;
  SettingsStore settings_;
  RecordingLogSink log_;
  ScopedLogSink scopedLog_{log_};
};

// A catalogue stand-in: goods are known by name, written as their position, and the placeholder as -1.
const std::vector<std::string> goods = {"Tシャツ", "腕時計", "金の延べ棒"};

// A linear search for the position: "金の延べ棒" gives 2. A name outside the catalogue, "empty"
// included, gives -1.
nlohmann::json EncodeGood(const std::string& name) {
  for (std::size_t i = 0; i < goods.size(); ++i) {
    if (goods[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// The inverse of EncodeGood. An empty optional reports a key that leads to no good, which makes
// the reader discard the record.
std::optional<std::string> DecodeGood(const nlohmann::json& j) {
  // Checked before get<int>, which would throw on a string and cut the fraction off a decimal
  // number.
  if (!j.is_number_integer()) return std::nullopt;
  const auto id = j.get<int>();
  // Must come before the range check, which would refuse the placeholder as a negative position.
  if (id == -1) return std::string("empty");
  if (id < 0 || id >= static_cast<int>(goods.size())) return std::nullopt;
  return goods[static_cast<std::size_t>(id)];
}

}  // namespace

TEST_F(SaveStoreTest, RecordsAreWrittenByteForByte) {
  SaveStore::SetDictionaryRecord<std::int32_t, std::int32_t>("salesDictionary", {{0, 3}, {1, 0}});
  SaveStore::SetDictionaryRecord<std::int32_t, bool>("libraryItemDictionary", {{2, true}, {5, true}});
  SaveStore::SetListRecord("rewardedItemList", {});
  // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an int
  // literal and the minus sign is applied afterwards.
  SaveStore::SetListRecord("other", {4, -1, 2147483647, -2147483647 - 1});
  SaveStore::SetDictionaryRecord<std::int32_t, std::int32_t>("getItemDictionary", {});

  EXPECT_EQ(SaveStore::GetString("salesDictionary"), R"({"keys":[0,1],"values":[3,0]})");
  EXPECT_EQ(SaveStore::GetString("libraryItemDictionary"), R"({"keys":[2,5],"values":[true,true]})");
  EXPECT_EQ(SaveStore::GetString("rewardedItemList"), R"({"list":[]})");
  EXPECT_EQ(SaveStore::GetString("other"), R"({"list":[4,-1,2147483647,-2147483648]})");
  EXPECT_EQ(SaveStore::GetString("getItemDictionary"), R"({"keys":[],"values":[]})");

  // Read back in the stored order, not sorted.
  SaveStore::SetDictionaryRecord<std::int32_t, std::int32_t>("salesDictionary", {{7, 1}, {0, 3}});
  // The extra parentheses keep the commas of the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((SaveStore::GetDictionaryRecord<std::int32_t, std::int32_t>("salesDictionary", {})),
            (IntPairs{{7, 1}, {0, 3}}));
  EXPECT_EQ((SaveStore::GetDictionaryRecord<std::int32_t, bool>("libraryItemDictionary", {})),
            (std::vector<std::pair<std::int32_t, bool>>{{2, true}, {5, true}}));
  EXPECT_EQ(SaveStore::GetListRecord("other", {9}), (std::vector<std::int32_t>{4, -1, 2147483647, -2147483647 - 1}));
  // A stored empty list is a value of its own, so the fallback {9} must not replace it.
  EXPECT_TRUE(SaveStore::GetListRecord("rewardedItemList", {9}).empty());
}

TEST_F(SaveStoreTest, DictionaryReadingFollowsThePairingRules) {
  // No case stores a 9, so a result of {9, 9} can only be the fallback.
  const IntPairs fallback = {{9, 9}};
  // Values are matched to keys by position. Keys 0, 1 with values 3, 0, 7 give (0, 3) and (1, 0),
  // and the surplus 7 is dropped; a key without a value, a repeated key or an element of the wrong
  // type voids the whole record, good pairs included.
  const struct {
    const char* name;
    std::optional<std::string> text;  // nothing: key absent
    IntPairs expected;
  } cases[] = {
      {"absent", std::nullopt, fallback},
      {"empty text", "", fallback},
      {"not JSON", "{\"keys\":[0", {}},
      {"three keys, two values", R"({"keys":[0,1,2],"values":[3,0]})", {}},
      {"more values than keys", R"({"keys":[0,1],"values":[3,0,7]})", {{0, 3}, {1, 0}}},
      {"repeated key", R"({"keys":[4,4],"values":[1,2]})", {}},
      {"unreadable key", R"({"keys":["4"],"values":[1]})", {}},
      {"key beyond 32 bits", R"({"keys":[2147483648],"values":[1]})", {}},
      {"unreadable value", R"({"keys":[0],"values":[true]})", {}},
      {"missing values", R"({"keys":[0]})", {}},
      {"missing keys", R"({"values":[0]})", {}},
      {"not an object", "[0,1]", {}},
      {"stored empty", R"({"keys":[],"values":[]})", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.text) {
      SaveStore::SetString("salesDictionary", *c.text);
    } else {
      // Deleting the entry keeps the absent case independent of its place in the table.
      settings_.DeleteKey("salesDictionary");
    }
    EXPECT_EQ((SaveStore::GetDictionaryRecord<std::int32_t, std::int32_t>("salesDictionary", fallback)), c.expected);
  }
  // The sink gathers lines across the whole table, so this holds once one of the cases has been
  // logged with its key.
  EXPECT_TRUE(log_.Contains("salesDictionary"));
}

TEST_F(SaveStoreTest, ListReadingFollowsTheSameRules) {
  const std::vector<std::int32_t> fallback = {9};
  // Unlike dictionary keys, list elements may repeat: 3, 1, 3 comes back unchanged. One wrong
  // element empties the result, so the readable 1 in front of "2" is lost as well.
  const struct {
    const char* name;
    std::optional<std::string> text;
    std::vector<std::int32_t> expected;
  } cases[] = {
      {"absent", std::nullopt, fallback},
      {"empty text", "", fallback},
      {"not JSON", "{\"list\":", {}},
      {"wrong element", R"({"list":[1,"2"]})", {}},
      {"missing array", R"({"target":[1]})", {}},
      {"stored", R"({"list":[3,1,3]})", {3, 1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.text) {
      SaveStore::SetString("rewardedItemList", *c.text);
    } else {
      settings_.DeleteKey("rewardedItemList");
    }
    EXPECT_EQ(SaveStore::GetListRecord("rewardedItemList", fallback), c.expected);
  }
}

TEST_F(SaveStoreTest, ItemKeysGoThroughTheCodec) {
  // Neither sorted by name nor by position, so the comparisons below also show that the order
  // survives both directions.
  const std::vector<std::pair<std::string, std::int32_t>> held = {{"金の延べ棒", 2}, {"empty", 0}, {"Tシャツ", 5}};
  SaveStore::SetDictionaryRecord<std::string, std::int32_t>("DictSaveKey", held, EncodeGood);
  EXPECT_EQ(SaveStore::GetString("DictSaveKey"), R"({"keys":[2,-1,0],"values":[2,0,5]})");
  EXPECT_EQ((SaveStore::GetDictionaryRecord<std::string, std::int32_t>("DictSaveKey", {}, DecodeGood)), held);

  // A key that no longer leads to a catalogue record makes the whole record unpairable.
  SaveStore::SetString("DictSaveKey", R"({"keys":[0,3],"values":[1,1]})");
  EXPECT_TRUE((SaveStore::GetDictionaryRecord<std::string, std::int32_t>("DictSaveKey", {{"腕時計", 1}}, DecodeGood))
                  .empty());
}

TEST_F(SaveStoreTest, FlagsAndPlainValues) {
  const struct {
    std::int32_t stored;
    bool flag;
  } flags[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
  for (const auto& f : flags) {
    SaveStore::SetInt("hasLuckyItem", f.stored);
    // The default is the opposite of the expected flag, so returning the default would fail.
    // Anything but 0 counts as set, negative numbers too.
    EXPECT_EQ(SaveStore::GetFlag("hasLuckyItem", !f.flag), f.flag) << f.stored;
  }
  EXPECT_TRUE(SaveStore::GetFlag("absent", true));
  SaveStore::SetFlag("seSource.mute", true);
  EXPECT_EQ(SaveStore::GetInt("seSource.mute", 0), 1);

  SaveStore::SetFloat("intervalToGenerateShopper", 2.5f);
  // 2.5 is exact in binary, so plain equality is enough.
  EXPECT_EQ(SaveStore::GetFloat("intervalToGenerateShopper", 4), 2.5f);
  // An entry stored as a float is not converted for an integer read: the default 4 comes back, not
  // 2.
  EXPECT_EQ(SaveStore::GetInt("intervalToGenerateShopper", 4), 4);
  EXPECT_EQ(SaveStore::GetString("NEW_USER"), "");

  SaveStore::Flush();
  // A second store opened on the same path can know the value only from the file, which proves
  // that Flush wrote it.
  EXPECT_EQ(SettingsStore(folder_ / "settings.json").GetInt("seSource.mute", 0), 1);
  SaveStore::DeleteAll();
  EXPECT_FALSE(SaveStore::HasKey("seSource.mute"));
}

TEST_F(SaveStoreTest, WithoutBackendReadsGiveDefaultsAndSayWhy) {
  SaveStore::Use(nullptr);
  // With no backend the write is dropped, so the next read gives 100 and not 5.
  SaveStore::SetInt("money", 5);
  EXPECT_EQ(SaveStore::GetInt("money", 100), 100);
  EXPECT_EQ(SaveStore::GetListRecord("rewardedItemList", {1}), std::vector<std::int32_t>{1});
  EXPECT_FALSE(SaveStore::HasKey("money"));
  EXPECT_TRUE(log_.Contains("no settings store in use"));
  // The detached store is still alive and shows that the write did not reach it by another way.
  EXPECT_FALSE(settings_.HasKey("money"));
}
