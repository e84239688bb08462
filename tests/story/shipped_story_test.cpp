/*
 * Compares the shipped story scripts with a table of 41 expected episodes. The test loads the
 * catalogue first, because the scripts are loaded against its items and characters, then walks the
 * table and the story order side by side by index. Each row is looked up by character and episode
 * number. Rows without goods are checked on their opening steps alone, the others on goods, count
 * and the steps after the hand-over too. Helpers pick out spoken lines and judge the end fade, so
 * a changed script line count or visit order needs the same change in the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "story/story_order.h"
#include "story/story_scripts.h"

namespace {

// What every episode of the story must be, in story order: its first spoken line (speaker as the label shows it),
// the goods asked for ("" for a closing episode), the spoken lines before the request (a closing episode: all of
// them, its title included) and after a hand-over (the hand-over line included), and the closing title, if any.
struct Episode {
  CharacterName character;
  // Counts from 0 for each character separately, so it equals the number of that character's
  // earlier rows.
  int number;
  const char* speaker;
  const char* firstLine;
  const char* goods;
  int count;
  int linesBefore;
  // Includes the closing title where a request episode has one: すみれ 5 expects 33 lines, the last
  // being its title. It is not compared for closing episodes.
  int linesAfter;
  const char* title;
};

using C = CharacterName;

// Row order matters, since row i must match entry i of the story order. The first row, for
// example, expects まゆみ 0 to speak 17 lines, ask for one tshirt1, and speak 5 lines once it is
// handed over.
const Episode kEpisodes[] = {
    {C::まゆみ, 0, "女", "はぁ、今日もだめだったな...。", "tshirt1", 1, 17, 5, ""},
    {C::たくみ, 0, "サブ", "あれは…！", "watch1", 1, 16, 2, ""},
    {C::まゆみ, 1, "まゆみ", "はぁ。またダメだったな…。", "guitar1", 3, 12, 2, ""},
    {C::みき, 0, "女", "はぁ。今日もダメだったな…。", "figure1", 1, 11, 2, ""},
    {C::たくみ, 1, "サブ", "…！！", "game1", 3, 20, 2, ""},
    {C::すみれ, 0, "女", "こんにちは、サブちゃん。\n闇金始めたんですってね。", "camera1", 3, 5, 2, ""},
    {C::竜也, 0, "男", "あんちゃん、あんちゃん。\nこの辺にある職業紹介所の場所わかるかい？", "pen", 10, 11, 2, ""},
    {C::石田, 0, "男", "うぅ…このままだと終わりだ…。", "watch2", 10, 13, 3, ""},
    {C::宝条, 0, "女", "大変なことになるわ…。", "water", 13, 6, 13, ""},
    {C::だめ郎, 0, "男", "ちくしょう…ばかやろ～。", "liquor1", 20, 6, 4, ""},
    {C::すみれ, 1, "サブ", "こんにちは、すみれさん。", "wine2", 18, 7, 2, ""},
    {C::竜也, 1, "サブ", "よう、竜也さん。\n仕事探しの調子はどうだい？", "pc1", 10, 7, 2, ""},
    {C::みき, 1, "みき", "はぁ。今日もだめだった..。", "doll1", 9, 4, 2, ""},
    {C::宝条, 1, "サブ", "宝条さん。\nどうだい、儀式のアイテム探しの調子は。", "ring1", 18, 4, 2, ""},
    {C::たくみ, 2, "サブ", "よう、たくみ。", "bike1", 20, 2, 2, ""},
    {C::石田, 1, "サブ", "おう、石田。\nドジは直ったか？", "chair2", 18, 9, 2, ""},
    {C::まゆみ, 2, "サブ", "おう、まゆみ。この間のオーディションはどうだった？", "tv2", 12, 9, 2, ""},
    {C::だめ郎, 1, "だめ郎", "くそ～、また負けちまった～。", "liquor2", 35, 5, 2, ""},
    {C::すみれ, 2, "サブ", "すみれさん。", "car1", 15, 12, 3, ""},
    {C::竜也, 2, "サブ", "よう、竜也さん。\nあれからいい資格は見つかったかい？", "bike2", 25, 5, 2, ""},
    {C::宝条, 2, "宝条", "まずいわ…。", "meat2", 40, 3, 2, ""},
    {C::みき, 2, "サブ", "おう、みき。\n \n園児とは話せたか？", "game3", 30, 4, 2, ""},
    {C::すみれ, 3, "すみれ", "サブちゃん、こんにちは。", "rice3", 30, 9, 2, ""},
    {C::竜也, 3, "サブ", "よう、竜也さん！\n学生生活は順調かい？", "pot2", 15, 4, 2, ""},
    {C::だめ郎, 2, "サブ", "よぉ、だめ郎。", "bicycle3", 5, 2, 3, ""},
    {C::石田, 2, "石田", "はぁ、とうとうこの時がきた～。", "tshirt2", 25, 8, 2, ""},
    {C::たくみ, 3, "たくみ", "う～ん、どうしたものか。", "kimono2", 20, 3, 2, ""},
    {C::みき, 3, "サブ", "よう、みき。\n \n園児とは仲良くなれたか？", "doll3", 18, 3, 16, ""},
    {C::宝条, 3, "サブ", "宝条さん。\n儀式のアイテム探しの調子はどうだい？", "pot3", 25, 2, 2, ""},
    {C::まゆみ, 3, "まゆみ", "はぁ。またダメだったな...。", "doll2", 15, 6, 11, ""},
    {C::だめ郎, 3, "だめ郎",
     "よぉサブちゃん。\n \n今日もパチンコですっちまったんだよ～。\n悪ぃけどまた酒くんねえかな？", "liquor3", 18, 1, 10, ""},
    {C::すみれ, 4, "すみれ", "サブちゃん、こんにちは。", "pot1", 28, 4, 2, ""},
    {C::みき, 4, "みき", "サブちゃん。", "", 0, 16, 0, "保育士みき編　完"},
    {C::宝条, 4, "サブ", "どこ行ってたんだ宝条さん！\n世界滅亡はあと3日後…", "", 0, 21, 0, "占い師宝条編・だめ郎編\n \n完"},
    {C::たくみ, 4, "サブ", "…！", "", 0, 17, 0, ""},
    {C::竜也, 4, "サブ", "竜也さん、久しぶりだな！\n…ん？今日はお母さんと一緒かい？", "", 0, 11, 0, "竜也編　完"},
    {C::まゆみ, 4, "女", "サブさん！", "", 0, 11, 0, "ぶすおかまゆみ編　完"},
    {C::石田, 3, "サブ", "よう、石田。\n新しいドラマの案は出たか？", "bike3", 35, 14, 2, ""},
    {C::すみれ, 5, "すみれ", "サブちゃん、こんにちは。", "boat2", 34, 3, 33, "すみれ編・たくみ編\n完"},
    {C::石田, 4, "石田", "サブさん。こんにちは。", "", 0, 10, 0, "石田編　完"},
    {C::宝条, 5, "サブ", "宝条さん！久しぶりだな。", "", 0, 20, 0, ""},
};

// Keeps the story order and returns pointers into `steps`, so the vector passed in must outlive
// the result and stay unchanged.
std::vector<const StoryStep*> Spoken(const std::vector<StoryStep>& steps) {
  std::vector<const StoryStep*> lines;
  for (const StoryStep& step : steps) {
    if (step.kind == StoryStep::Kind::Line) lines.push_back(&step);
  }
  return lines;
}

// The closing title: the last spoken line, nameless, right after the end fade was set to 3 s.
void ExpectTitle(const std::vector<StoryStep>& steps, const std::string& title) {
  // Searches from the back, so steps that follow the title without being spoken are skipped.
  const auto last = std::find_if(steps.rbegin(), steps.rend(),
                                 [](const StoryStep& step) { return step.kind == StoryStep::Kind::Line; });
  // Guards the dereferences below when nothing is spoken. A fatal assertion here leaves only this
  // helper, and the caller goes on to the next episode.
  ASSERT_NE(last, steps.rend());
  EXPECT_EQ(last->speaker, "");
  EXPECT_EQ(last->text, title);
  // On a reverse iterator, next moves towards the front, so this is the step just before the
  // title.
  const auto fade = std::next(last);
  ASSERT_NE(fade, steps.rend());
  EXPECT_EQ(fade->kind, StoryStep::Kind::Fade);
  EXPECT_DOUBLE_EQ(fade->seconds, 3.0);
}

// The limit is strict: a fade of exactly 0.5 s still counts as usual, and one long fade anywhere
// in the steps is enough.
bool FadesLong(const std::vector<StoryStep>& steps) {
  return std::any_of(steps.begin(), steps.end(), [](const StoryStep& step) {
    return step.kind == StoryStep::Kind::Fade && step.seconds > 0.5;
  });
}

}  // namespace

// Every episode of the story order is written in data/story and is the one the story needs at its place: its first
// line, its request, its number of lines and its closing.
TEST(ShippedStory, EveryEpisodeIsWrittenWithItsFirstLineGoodsLineCountsAndTitle) {
  const Catalogue catalogue = Catalogue::Load(YAMIKIN_DEFAULT_ASSET_DIR);
  const StoryScripts scripts = StoryScripts::Load(YAMIKIN_DEFAULT_ASSET_DIR, catalogue.items, catalogue.characters);
  const StoryOrder order = StoryOrder::Load(YAMIKIN_DEFAULT_ASSET_DIR);
  // Has to be fatal, because the loop indexes the order's entries by table row.
  ASSERT_EQ(std::size(kEpisodes), order.entries.size());

  // Gathers the absent scripts so that one run names them all instead of stopping at the first.
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < std::size(kEpisodes); ++i) {
    const Episode& e = kEpisodes[i];
    const std::string name = std::string(CharacterNameText(e.character)) + " " + std::to_string(e.number);
    SCOPED_TRACE(name);
    // Checked before the script lookup, so a wrong visit is reported even when its script is
    // absent.
    EXPECT_EQ(order.entries[i], e.character) << "visit " << i + 1;
    const StoryScript* script = scripts.Find(e.character, e.number);
    if (script == nullptr) {
      missing.push_back(name);
      continue;
    }
    const bool closing = std::string(e.goods).empty();
    const std::vector<const StoryStep*> before = Spoken(script->opening);
    // Protects front() below. Failing here ends the whole test, so later rows and the list of
    // absent scripts go unreported.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front()->speaker, e.speaker);
    EXPECT_EQ(before.front()->text, e.firstLine);
    EXPECT_EQ(static_cast<int>(before.size()), e.linesBefore);
    EXPECT_EQ(script->isRequest, !closing);
    if (closing) {
      // Taking the front is fine here, as the opening was just shown to hold at least one spoken
      // step.
      EXPECT_EQ(script->opening.front().kind, StoryStep::Kind::Clear) << "a closing episode clears first";
      if (std::string(e.title).empty()) {
        // 宝条 5 fades out long after its last line; たくみ 4 keeps the usual fade.
        EXPECT_EQ(FadesLong(script->opening), e.character == C::宝条) << "the end fade";
        if (e.character == C::宝条) {
          EXPECT_EQ(script->opening.back().kind, StoryStep::Kind::Fade);
        }
      } else {
        ExpectTitle(script->opening, e.title);
      }
      continue;
    }
    EXPECT_EQ(script->goodsAsset, e.goods);
    EXPECT_EQ(script->goodsCount, e.count);
    EXPECT_EQ(static_cast<int>(Spoken(script->fulfilled).size()), e.linesAfter);
    // Spoken lines belong in the opening or after the hand-over, so linesBefore covers all that is
    // said up to the request.
    EXPECT_TRUE(Spoken(script->request).empty());
    if (std::string(e.title).empty()) {
      EXPECT_FALSE(FadesLong(script->fulfilled)) << "no title, no long fade";
    } else {
      ExpectTitle(script->fulfilled, e.title);
    }
  }
  std::string names;
  // Puts the separator before every name but the first: two names a and b become "a, b".
  for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
  EXPECT_TRUE(missing.empty()) << "episodes with no script: " << names;
}
