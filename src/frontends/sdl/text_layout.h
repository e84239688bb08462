#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// Lays a UTF-8 text out in lines without touching any renderer: splits it into unbreakable clusters, tells emoji
// clusters from text, and wraps greedily with Japanese line-breaking rules (closing punctuation and small kana never
// start a line, opening brackets never end one, Latin words stay whole, "\n" always breaks). Widths come from a
// measure callback, so the same rules serve any font back end.

// One piece of a laid-out line: a byte range of the source text, either plain text (drawn with the text font) or
// one emoji cluster (drawn with the colour emoji font).
struct TextRun {
  std::size_t begin = 0;
  std::size_t length = 0;
  bool emoji = false;
  float x = 0.0f;  // offset from the line's left edge
  float width = 0.0f;
};

struct TextLine {
  std::size_t firstRun = 0;
  std::size_t runCount = 0;
  float width = 0.0f;
};

struct TextLayoutResult {
  std::vector<TextRun> runs;
  std::vector<TextLine> lines;
  float maxLineWidth = 0.0f;
  void Clear() {
    runs.clear();
    lines.clear();
    maxLineWidth = 0.0f;
  }
};

// A cluster: one user-perceived character (a base with its combining marks, or a whole emoji sequence).
struct TextCluster {
  std::size_t begin = 0;
  std::size_t length = 0;
  char32_t first = 0;  // its first code point
  bool emoji = false;
};

class TextLayout {
 public:
  // Width of `text` drawn in one go; `emoji` says it is one emoji cluster.
  using Measure = std::function<float(std::string_view text, bool emoji)>;

  // maxWidth <= 0 or wrap false: lines break only at "\n".
  static void Layout(std::string_view text, float maxWidth, bool wrap, const Measure& measure,
                     TextLayoutResult& out);

  static void SplitClusters(std::string_view text, std::vector<TextCluster>& out);
  // Decodes one code point at `pos` and advances it; bad bytes decode as U+FFFD one byte at a time.
  static char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

  static bool IsEmojiPresentation(char32_t c);
  static bool CannotStartLine(char32_t c);
  static bool CannotEndLine(char32_t c);
  // Whether a line may break between two neighbouring clusters.
  static bool BreakAllowed(const TextCluster& before, const TextCluster& after);
};
