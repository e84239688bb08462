#include "frontends/sdl/text_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every cluster is one unit wide, emoji two, so widths are easy to reason about.
float UnitWidth(std::string_view text, bool emoji) {
  if (emoji) return 2.0f;
  std::vector<TextCluster> clusters;
  TextLayout::SplitClusters(text, clusters);
  return static_cast<float>(clusters.size());
}

// Rebuilds each line from its slice of the shared run list. Spaces at a break belong to no run,
// which is why "abc defgh ij" comes back without them.
std::vector<std::string> Lines(const std::string& text, float width, bool wrap = true) {
  TextLayoutResult result;
  TextLayout::Layout(text, width, wrap, UnitWidth, result);
  std::vector<std::string> lines;
  for (const TextLine& line : result.lines) {
    std::string s;
    for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
      s += text.substr(result.runs[r].begin, result.runs[r].length);
    }
    lines.push_back(s);
  }
  return lines;
}

using LineList = std::vector<std::string>;

struct BreakCase {
  const char* name;
  std::string text;
  float width;
  LineList expected;
};

TEST(TextLayout, JapaneseLineBreakingRules) {
  // Forbidden breaks move earlier characters down. With width 4, four kana of the second case
  // would fit, but the full stop would then start the next line, so え goes with it: three units
  // above, four below.
  const BreakCase cases[] = {
      {"plain kana wrap at the width", "あいうえおかきくけこ", 4, {"あいうえ", "おかきく", "けこ"}},
      {"full stop never starts a line", "あいうえ。かき", 4, {"あいう", "え。かき"}},
      {"closing bracket and exclamation stay behind", "いいね」！あ", 4, {"いい", "ね」！あ"}},
      {"long vowel mark and small kana stay behind", "カードッとー", 3, {"カー", "ドッ", "とー"}},
      {"opening bracket never ends a line", "あいう「えお」", 4, {"あいう", "「えお」"}},
      {"latin words stay whole and break at spaces", "abc defgh ij", 6, {"abc", "defgh", "ij"}},
      {"explicit newline always breaks", "あい\nうえ", 10, {"あい", "うえ"}},
      {"blank line kept", "あ\n\nい", 10, {"あ", "", "い"}},
      {"no wrap width: only newlines break", "あいうえおかきくけこ\nさ", 0, {"あいうえおかきくけこ", "さ"}},
      {"a word longer than the line is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
  };
  for (const BreakCase& c : cases) {
    EXPECT_EQ(Lines(c.text, c.width), c.expected) << c.name;
  }
  EXPECT_EQ(Lines("あいうえおか", 2, false), LineList{"あいうえおか"}) << "wrap off";
}

TEST(TextLayout, EmojiAreSeparateRunsAndWholeClusters) {
  // Text, a ZWJ family, a flag, a keycap, a heart with its selector, then text again.
  const std::string text = "売上👨‍👩‍👧🇯🇵1️⃣❤️だよ★";
  TextLayoutResult result;
  TextLayout::Layout(text, 0, false, UnitWidth, result);
  ASSERT_EQ(result.lines.size(), 1u);
  std::vector<std::pair<std::string, bool>> runs;
  for (const TextRun& run : result.runs) runs.emplace_back(text.substr(run.begin, run.length), run.emoji);
  const std::vector<std::pair<std::string, bool>> expected = {
      {"売上", false}, {"👨‍👩‍👧", true}, {"🇯🇵", true}, {"1️⃣", true}, {"❤️", true}, {"だよ★", false}};
  EXPECT_EQ(runs, expected);
  // Runs sit side by side: x advances by each run's measured width.
  for (std::size_t i = 1; i < result.runs.size(); ++i) {
    EXPECT_FLOAT_EQ(result.runs[i].x, result.runs[i - 1].x + result.runs[i - 1].width);
  }
  // Two kanji at one unit, four emoji at two and three text characters at one make 13; the star
  // counts as text.
  EXPECT_FLOAT_EQ(result.lines[0].width, 2 + 2 * 4 + 3);
}

TEST(TextLayout, EmojiWrapLikeIdeographsButKeepClosingPunctuation) {
  // あい takes 2 of 3 units, so the two-unit lantern moves to the next line.
  EXPECT_EQ(Lines("あい🏮う", 3), (LineList{"あい", "🏮う"}));
  // Here the lantern would fit exactly, but the exclamation mark may not start a line, so both
  // move down.
  EXPECT_EQ(Lines("あい🏮！", 4), (LineList{"あい", "🏮！"}));
}

TEST(TextLayout, TextPresentationSymbolsStayText) {
  std::vector<TextCluster> clusters;
  TextLayout::SplitClusters("★♪☺︎→", clusters);
  // The text selector after the smiley joins its cluster, so five code points give four clusters.
  ASSERT_EQ(clusters.size(), 4u);
  for (const TextCluster& c : clusters) EXPECT_FALSE(c.emoji);
}

TEST(TextLayout, BrokenUtf8DoesNotEscapeTheText) {
  // The first two bytes begin a three-byte character whose last byte is absent, and 0xFF never
  // occurs in valid UTF-8. A decoder trusting the lead byte could step over what follows.
  const std::string broken = std::string("あ") + "\xE3\x81" + "\xFF" + "い";
  TextLayoutResult result;
  TextLayout::Layout(broken, 2, true, UnitWidth, result);
  for (const TextRun& run : result.runs) EXPECT_LE(run.begin + run.length, broken.size());
  EXPECT_FALSE(result.lines.empty());
}

}  // namespace
