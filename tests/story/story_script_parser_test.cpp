#include "story/story_script_parser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/data_error.h"
#include "story/story_scripts.h"
#include "support/scratch_folder.h"

namespace {

// The catalogue is loaded at the first call and then shared by the tests of this program, which
// get it as const and so cannot disturb each other. If Load throws, the static stays unset and the
// next call tries again.
const Catalogue& Shipped() {
  static const Catalogue catalogue = Catalogue::Load(YAMIKIN_DEFAULT_ASSET_DIR);
  return catalogue;
}

// The path is only a label here and no such file is opened. It matters because the expected
// messages below begin with it.
std::vector<StoryScript> Parse(const std::string& text) {
  return StoryScriptParser::Parse(text, "story/test.story", Shipped().items, Shipped().characters);
}

// A request episode and a closing one, using every direction the format has.
constexpr const char* kTwoEpisodes =
    "# a comment\n"
    "== まゆみ 0\n"
    "  @show Right まゆみ 1 flip\n"
    "@show Center Null\n"
    "@hide Center\n"
    "@jump Right\n"
    "@shake\n"
    "@hideall\n"
    "@reset\n"
    "@texts off\n"
    "Null: ドカッ！ バキッ！\n"
    "@texts on\n"
    "\n"
    "女: はぁ：それで\\n \\nおしまい。  \n"
    "？？？: ちょっと待ったぁ！\n"
    ": \n"
    "-- request\n"
    "@show Left サブ 0\n"
    "@goods tshirt1 1\n"
    "@waiting シンプルなTシャツか。\\n \\n(たしか「\n"
    "-- fulfilled\n"
    "サブ: ほら。\n"
    "@title ぶすおかまゆみ編　完\n"
    "== まゆみ 1\n"
    "@clear\n"
    "まゆみ: さよなら。\n"
    "@fade 3.0\n";

}  // namespace

// The screenplay reads into steps as written: texts with their line breaks and trailing spaces, the speaker as the
// name label shows it, the request's goods and waiting line, a title as a long end fade and a nameless line.
TEST(StoryScriptParser, ReadsEveryDirectionLineAndSectionOfTheFormat) {
  const std::vector<StoryScript> episodes = Parse(kTwoEpisodes);
  ASSERT_EQ(episodes.size(), 2u);
  const StoryScript& request = episodes[0];
  EXPECT_EQ(request.character, CharacterName::まゆみ);
  EXPECT_EQ(request.episode, 0);
  EXPECT_EQ(request.line, 2);
  EXPECT_TRUE(request.isRequest);
  using K = StoryStep::Kind;
  std::vector<K> kinds;
  for (const StoryStep& step : request.opening) kinds.push_back(step.kind);
  // Thirteen steps come from the opening. The blank line gives none, while ": " gives a Line step
  // with neither speaker nor text. Showing Null is still a Show step and not a Hide. The numbers
  // used as indices below follow this list, so a direction added to the text shifts them.
  EXPECT_EQ(kinds, (std::vector<K>{K::Show, K::Show, K::Hide, K::Jump, K::Shake, K::HideAll, K::Reset, K::Texts,
                                   K::Line, K::Texts, K::Line, K::Line, K::Line}));
  // This direction is indented by two spaces in the text, so leading spaces must not change how a
  // line is read.
  const StoryStep& shown = request.opening[0];
  EXPECT_EQ(shown.position, CharactorPosition::Right);
  EXPECT_EQ(shown.character, CharacterName::まゆみ);
  EXPECT_EQ(shown.picture, 1);
  EXPECT_TRUE(shown.flip);
  EXPECT_EQ(request.opening[1].character, CharacterName::Null);
  EXPECT_FALSE(request.opening[7].on);
  // Null is a valid speaker but its name is not kept: the step carries an empty one, just as the
  // line that starts with a bare colon does. ？？？ is kept as written.
  EXPECT_EQ(request.opening[8].speaker, "");
  EXPECT_EQ(request.opening[8].text, "ドカッ！ バキッ！");
  EXPECT_EQ(request.opening[10].speaker, "女");
  // Only the ASCII colon and its space end the speaker's name, so the full-width ： stays in the
  // text. The written backslash and n become a real line break, and the two spaces at the end
  // survive.
  EXPECT_EQ(request.opening[10].text, "はぁ：それで\n \nおしまい。  ");
  // Twelve lines and one blank line come before this one, so blank lines are counted too.
  EXPECT_EQ(request.opening[10].line, 14);
  EXPECT_EQ(request.opening[11].speaker, "？？？");
  EXPECT_EQ(request.opening[12].speaker, "");
  EXPECT_EQ(request.opening[12].text, "");
  // The single step is the @show. @goods and @waiting give no steps: they fill goodsAsset,
  // goodsCount and waiting.
  ASSERT_EQ(request.request.size(), 1u);
  EXPECT_EQ(request.goodsAsset, "tshirt1");
  EXPECT_EQ(request.goodsCount, 1);
  EXPECT_EQ(request.waiting, "シンプルなTシャツか。\n \n(たしか「");
  // Two written lines give three steps, because @title expands to a Fade of 3 seconds followed by
  // a nameless Line. The Fade comes first, so the longer time is already set when the title is
  // reached.
  ASSERT_EQ(request.fulfilled.size(), 3u);
  EXPECT_EQ(request.fulfilled[1].kind, K::Fade);
  EXPECT_DOUBLE_EQ(request.fulfilled[1].seconds, 3.0);
  EXPECT_EQ(request.fulfilled[2].speaker, "");
  EXPECT_EQ(request.fulfilled[2].text, "ぶすおかまゆみ編　完");

  const StoryScript& closing = episodes[1];
  EXPECT_FALSE(closing.isRequest);
  // Here @fade is written out and gives one step: Clear, Line, Fade.
  ASSERT_EQ(closing.opening.size(), 3u);
  EXPECT_EQ(closing.opening[0].kind, K::Clear);
  EXPECT_EQ(closing.opening[2].kind, K::Fade);
}

// Every mistake a writer can make is refused with the file, the line and what is wrong.
TEST(StoryScriptParser, RefusesEveryMistakeNamingTheFileAndLine) {
  const std::string request = "-- request\n@goods tshirt1 1\n@waiting 待っててくれ「\n-- fulfilled\nサブ: ほら。\n";
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"a line before any episode", "サブ: やあ。\n",
       "story/test.story: line 1: expected \"== CHARACTER EPISODE\" before anything else, got \"サブ: やあ。\""},
      {"an unknown character in the header", "== ゆみ 0\n",
       "story/test.story: line 1: unknown character \"ゆみ\": episodes belong to サブ or one of the eight story "
       "characters"},
      {"a bystander's episode", "== 不良1 0\n",
       "story/test.story: line 1: unknown character \"不良1\": episodes belong to サブ or one of the eight story "
       "characters"},
      {"no episode number", "== まゆみ\n",
       "story/test.story: line 1: expected \"== CHARACTER EPISODE\", got \"== まゆみ\""},
      {"a negative episode", "== まゆみ -1\n",
       "story/test.story: line 1: expected an episode number from 0, got \"-1\""},
      {"an unknown direction", "== まゆみ 0\n@show Left サブ 0\n@zoom Left\n" + request,
       "story/test.story: line 3: unknown direction \"@zoom\""},
      {"an unknown slot", "== まゆみ 0\n@jump Middle\n" + request,
       "story/test.story: line 2: unknown slot \"Middle\": expected LeftLeft, Left, LeftRight, CenterLeft, Center, "
       "CenterRight, RightLeft, Right or RightRight"},
      {"an unknown character shown", "== まゆみ 0\n@show Left サム 0\n" + request,
       "story/test.story: line 2: unknown character \"サム\""},
      {"a picture the character lacks", "== まゆみ 0\n@show Left サブ 3\n" + request,
       "story/test.story: line 2: \"サブ\" has no picture \"3\" (pictures 0 to 2)"},
      {"a show without a picture", "== まゆみ 0\n@show Left サブ\n" + request,
       "story/test.story: line 2: expected \"@show SLOT CHARACTER PICTURE [flip]\" or \"@show SLOT Null\""},
      {"an unknown speaker", "== まゆみ 0\nサム: やあ。\n" + request,
       "story/test.story: line 2: unknown speaker \"サム\": expected a character of the catalogue, Null, ？？？ or "
       "nothing"},
      {"no space after the colon", "== まゆみ 0\nサブ:やあ。\n" + request,
       "story/test.story: line 2: expected \"SPEAKER: TEXT\" or a direction starting with @, got \"サブ:やあ。\""},
      {"unknown goods", "== まゆみ 0\n-- request\n@goods tshirt9 1\n@waiting 待って「\n-- fulfilled\n",
       "story/test.story: line 3: unknown goods \"tshirt9\": not an asset name of the goods catalogue"},
      {"a count of none", "== まゆみ 0\n-- request\n@goods tshirt1 0\n@waiting 待って「\n-- fulfilled\n",
       "story/test.story: line 3: expected a count of 1 or more, got \"0\""},
      {"a request without goods", "== まゆみ 0\n-- request\n@waiting 待って「\n-- fulfilled\n",
       "story/test.story: line 2: the request has no \"@goods ASSET COUNT\""},
      {"a request without a waiting line", "== まゆみ 0\n-- request\n@goods tshirt1 1\n-- fulfilled\n",
       "story/test.story: line 2: the request has no \"@waiting TEXT\""},
      {"a waiting line not ending with 「", "== まゆみ 0\n-- request\n@goods tshirt1 1\n@waiting 待って\n",
       "story/test.story: line 4: @waiting must end with 「: the game adds the district and 」で取り立てできるな...)"},
      {"a request without its fulfilment", "== まゆみ 0\n-- request\n@goods tshirt1 1\n@waiting 待って「\n",
       "story/test.story: line 1: the request episode has no \"-- fulfilled\""},
      {"goods outside the request", "== まゆみ 0\n@goods tshirt1 1\n" + request,
       "story/test.story: line 2: @goods belongs in \"-- request\""},
      {"a spoken line in the request", "== まゆみ 0\n-- request\nサブ: ほら。\n",
       "story/test.story: line 3: \"-- request\" holds only the request's pictures, @goods and @waiting"},
      {"fulfilled before request", "== まゆみ 0\n-- fulfilled\n",
       "story/test.story: line 2: \"-- fulfilled\" comes once, after \"-- request\""},
      {"an unknown section", "== まゆみ 0\n-- ending\n",
       "story/test.story: line 2: unknown section \"-- ending\": expected \"-- request\" or \"-- fulfilled\""},
      {"neither request nor closing", "== まゆみ 4\nまゆみ: さよなら。\n",
       "story/test.story: line 1: the episode is neither a request (\"-- request\", \"-- fulfilled\") nor a closing "
       "episode (\"@clear\" as its first step)"},
      {"a clear after the first step", "== まゆみ 4\nまゆみ: さよなら。\n@clear\n",
       "story/test.story: line 3: @clear is a closing episode's very first step"},
      {"a closing episode with a request", "== まゆみ 4\n@clear\n-- request\n",
       "story/test.story: line 3: a closing episode (it starts with @clear) has no \"-- request\""},
      {"a fade of no time", "== まゆみ 4\n@clear\n@fade 0\n",
       "story/test.story: line 3: expected a number of seconds above 0, got \"0\""},
      {"texts neither on nor off", "== まゆみ 4\n@clear\n@texts maybe\n",
       "story/test.story: line 3: expected \"@texts on\" or \"@texts off\""},
      // Once read past the end of its words.
      {"texts with no word", "== まゆみ 4\n@clear\n@texts\n",
       "story/test.story: line 3: expected \"@texts on\" or \"@texts off\""},
      {"an episode twice", "== まゆみ 4\n@clear\n== まゆみ 4\n@clear\n",
       "story/test.story: line 3: まゆみ 4 is written twice (first at line 1)"},
      {"episodes out of order", "== まゆみ 4\n@clear\n== まゆみ 3\n@clear\n",
       "story/test.story: line 3: まゆみ 3 comes after まゆみ 4: a character's episodes are written in number order"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Parse(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const DataError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// The thread files that are there are read, the missing ones are simply not yet written; one episode in two files
// is refused naming both places.
TEST(StoryScripts, ReadsThePresentFilesAndRefusesAnEpisodeWrittenInTwo) {
  ScratchFolder folder;
  // Load is given the parent folder and looks in its story subfolder. The subfolder has to exist
  // first, because an ofstream creates no folders and would fail without a sound.
  std::filesystem::create_directories(folder.Path() / "story");
  const auto write = [&](const char* name, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load reads the file.
    std::ofstream(folder.Path() / "story" / name) << text;
  };
  write("mayumi.story", "== まゆみ 4\n@clear\nまゆみ: さよなら。\n");
  const StoryScripts scripts = StoryScripts::Load(folder.Path(), Shipped().items, Shipped().characters);
  ASSERT_EQ(scripts.episodes.size(), 1u);
  EXPECT_NE(scripts.Find(CharacterName::まゆみ, 4), nullptr);
  EXPECT_EQ(scripts.Find(CharacterName::まゆみ, 0), nullptr);

  write("takumi.story", "\xEF\xBB\xBF== たくみ 4\r\n@clear\r\n\r\n== まゆみ 4\r\n@clear\r\n");
  try {
    StoryScripts::Load(folder.Path(), Shipped().items, Shipped().characters);
    ADD_FAILURE() << "accepted";
  } catch (const DataError& error) {
    // The scratch folder's name differs from run to run, so the expected message is built from it.
    const std::string shown = folder.Path().filename().string();
    EXPECT_EQ(std::string(error.what()), shown + "/story/takumi.story: line 4: まゆみ 4 is written twice (first in " +
                                             shown + "/story/mayumi.story at line 1)");
  }
}
