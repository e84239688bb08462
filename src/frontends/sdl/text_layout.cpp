/*
 * Turns UTF-8 text into positioned runs grouped in lines, each run a byte range of the source.
 * Layout first has SplitClusters decode the text and group its code points, then measures the
 * clusters, then walks them in order, asking BreakAllowed where a line may end and closing a line
 * when the next cluster no longer fits. Nothing is kept between calls: the result goes to the
 * caller's object, and its runs mean something only together with the same text.
 */
#include "frontends/sdl/text_layout.h"

#include <algorithm>

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsRegionalIndicator(char32_t c) { return InRange(c, 0x1F1E6, 0x1F1FF); }

// Marks that stay on the cluster before them.
bool IsExtender(char32_t c) {
  // FE0F and 20E3 both pass here, so a digit followed by them stays one cluster and can become a
  // keycap.
  return c == kTextSelector || c == kEmojiSelector || c == kKeycap || InRange(c, 0x1F3FB, 0x1F3FF) ||  // skin tones
         InRange(c, 0xE0020, 0xE007F) ||                                                            // tag sequences
         InRange(c, 0x0300, 0x036F) || InRange(c, 0x3099, 0x309A) || InRange(c, 0xFE00, 0xFE0D);
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Letters and digits of alphabetic scripts, which must not be split inside a word.
bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'' ||
                       c == '-' || c == '_' || c == '.' || c == ',' || c == '%' || c == '#' || c == '@' ||
                       c == '&' || c == '/' || c == ':';
  return InRange(c, 0x00C0, 0x024F) || InRange(c, 0xFF10, 0xFF19) || InRange(c, 0xFF21, 0xFF3A) ||
         InRange(c, 0xFF41, 0xFF5A);
}

}  // namespace

// pos must be below text.size() on entry. It moves on by at least one byte whatever the input, so
// a loop that decodes to the end always finishes.
char32_t TextLayout::DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  // pos + extra is the index of the last byte needed: a three-byte lead at 4 in a text of 6 bytes
  // needs index 6 and counts as cut off.
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {  // cut off at the end
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(pos + static_cast<std::size_t>(i));
    // Only the lead is skipped, since the byte that broke the sequence may itself start a valid
    // character.
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return c;
}

bool TextLayout::IsEmojiPresentation(char32_t c) {
  // Code points drawn as colour emoji even without a variation selector.
  static const std::pair<char32_t, char32_t> kBmpEmoji[] = {
      {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615},
      {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
      {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5},
      {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
      {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
      {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}};
  // No range of the table starts below 231A, so Latin text leaves here without the scan. Signs
  // such as © (A9) need an emoji selector, which SplitClusters looks for.
  if (c < 0x2000) return false;
  if (c >= 0x1F000) {
    if (InRange(c, 0x1F000, 0x1F0FF)) return c == 0x1F004 || c == 0x1F0CF;
    if (InRange(c, 0x1F100, 0x1F1FF)) return c == 0x1F18E || InRange(c, 0x1F191, 0x1F19A) || IsRegionalIndicator(c);
    if (InRange(c, 0x1F200, 0x1F2FF)) return c == 0x1F201 || c == 0x1F21A || c == 0x1F22F || InRange(c, 0x1F232, 0x1F236) ||
                                             InRange(c, 0x1F238, 0x1F23A) || InRange(c, 0x1F250, 0x1F251);
    return InRange(c, 0x1F300, 0x1F64F) || InRange(c, 0x1F680, 0x1F6FF) || InRange(c, 0x1F7E0, 0x1F7EB) ||
           InRange(c, 0x1F90C, 0x1F9FF) || InRange(c, 0x1FA70, 0x1FAFF);
  }
  for (const auto& [lo, hi] : kBmpEmoji) {
    if (InRange(c, lo, hi)) return true;
  }
  return false;
}

bool TextLayout::CannotStartLine(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！‼⁇⁈⁉ヽヾゝゞ々〻ー゛゜）」』】〕〉》］｝〙〗〟’”｠»…‥〜～"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"ｧｨｩｪｫｯｬｭｮｰ｡｣､･)]},.!?:;%";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool TextLayout::CannotEndLine(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『【〔〈《［｛〘〖〝‘“｟«｢([{￥＄";
  return kOpening.find(c) != std::u32string_view::npos;
}

bool TextLayout::BreakAllowed(const TextCluster& before, const TextCluster& after) {
  if (IsSpace(after.first)) return false;  // spaces hang at the end of the line they follow
  if (IsSpace(before.first)) return true;
  if (CannotStartLine(after.first) || CannotEndLine(before.first)) return false;
  // A keycap begins with a plain digit, which is a word character; testing the emoji flags still
  // lets a line break beside it. Between a Latin letter and a kanji a break is allowed, as the
  // kanji is no word character.
  if (!before.emoji && !after.emoji && IsWordCharacter(before.first) && IsWordCharacter(after.first)) return false;
  return true;
}

void TextLayout::SplitClusters(std::string_view text, std::vector<TextCluster>& out) {
  out.clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    TextCluster cluster;
    cluster.begin = pos;
    cluster.first = DecodeUtf8(text, pos);
    bool hasEmojiSelector = false;
    bool hasTextSelector = false;
    bool hasKeycap = false;
    if (cluster.first == '\r' && pos < text.size() && text[pos] == '\n') ++pos;  // CR LF is one break
    // Four indicators in a row give two flags: the second is taken here, and the loop below stops
    // at the third because it is no extender.
    if (IsRegionalIndicator(cluster.first) && pos < text.size()) {
      std::size_t peek = pos;
      if (IsRegionalIndicator(DecodeUtf8(text, peek))) pos = peek;  // a flag is a pair
    }
    while (pos < text.size()) {
      // Decoding moves peek; pos follows only when the code point belongs here, otherwise that
      // code point opens the next cluster.
      std::size_t peek = pos;
      const char32_t next = DecodeUtf8(text, peek);
      if (IsExtender(next)) {
        hasEmojiSelector |= next == kEmojiSelector;
        hasTextSelector |= next == kTextSelector;
        hasKeycap |= next == kKeycap;
        pos = peek;
      } else if (next == kZeroWidthJoiner) {
        pos = peek;
        // The loop then goes on, so three people linked by two joiners end as one cluster.
        if (pos < text.size()) DecodeUtf8(text, pos);  // the joined code point belongs to this cluster
      } else {
        break;
      }
    }
    cluster.length = pos - cluster.begin;
    // A text selector overrides the rest. Without a keycap the emoji selector counts only from A9
    // up, so a digit with FE0F alone stays text while © with FE0F becomes emoji.
    cluster.emoji = !hasTextSelector && (IsEmojiPresentation(cluster.first) || hasKeycap ||
                                         (hasEmojiSelector && cluster.first >= 0x00A9));
    out.push_back(cluster);
  }
}

void TextLayout::Layout(std::string_view text, float maxWidth, bool wrap, const Measure& measure,
                        TextLayoutResult& out) {
  out.Clear();
  std::vector<TextCluster> clusters;
  SplitClusters(text, clusters);
  std::vector<float> widths(clusters.size(), 0.0f);
  for (std::size_t i = 0; i < clusters.size(); ++i) {
    const TextCluster& c = clusters[i];
    if (c.first != '\n' && c.first != '\r') widths[i] = measure(text.substr(c.begin, c.length), c.emoji);
  }
  const bool wrapping = wrap && maxWidth > 0.0f;

  // Emits clusters [from, to) as one line, trailing spaces left out.
  const auto emitLine = [&](std::size_t from, std::size_t to) {
    while (to > from && IsSpace(clusters[to - 1].first)) --to;
    TextLine line;
    line.firstRun = out.runs.size();
    float x = 0.0f;
    std::size_t i = from;
    while (i < to) {
      TextRun run;
      run.begin = clusters[i].begin;
      run.emoji = clusters[i].emoji;
      // An emoji cluster is a run of its own, while text clusters join up to the next emoji: "ab",
      // an emoji and "c" give three runs.
      std::size_t end = i + 1;
      if (!run.emoji) {
        while (end < to && !clusters[end].emoji) ++end;
      }
      run.length = clusters[end - 1].begin + clusters[end - 1].length - run.begin;
      run.x = x;
      // Joined text is measured again as a whole, because kerning can make it differ from the sum
      // of its clusters. The line's width comes from these runs, the wrapping decision from the
      // cluster sums.
      run.width = (end - i == 1) ? widths[i] : measure(text.substr(run.begin, run.length), false);
      x += run.width;
      out.runs.push_back(run);
      i = end;
    }
    line.runCount = out.runs.size() - line.firstRun;
    line.width = x;
    out.maxLineWidth = std::max(out.maxLineWidth, x);
    out.lines.push_back(line);
  };

  std::size_t lineStart = 0;
  float lineWidth = 0.0f;
  std::size_t lastBreak = 0;  // 0: no break opportunity inside the current line yet
  for (std::size_t i = 0; i < clusters.size(); ++i) {
    const char32_t c = clusters[i].first;
    if (c == '\n' || c == '\r') {
      emitLine(lineStart, i);
      lineStart = i + 1;
      lineWidth = 0.0f;
      lastBreak = 0;
      continue;
    }
    // lastBreak is the cluster that would open the next line. It is set before the width test, so
    // a break right before this cluster can be used at once.
    if (i > lineStart && BreakAllowed(clusters[i - 1], clusters[i])) lastBreak = i;
    // A space never forces a wrap; it may run past maxWidth and is trimmed by emitLine if the line
    // ends there. The test against lineStart leaves a cluster wider than maxWidth on a line
    // instead of emitting an empty one.
    if (wrapping && i > lineStart && !IsSpace(c) && lineWidth + widths[i] > maxWidth) {
      // With no opportunity in this line, a long word is cut right before the cluster that does
      // not fit.
      const std::size_t breakAt = lastBreak > lineStart ? lastBreak : i;
      emitLine(lineStart, breakAt);
      lineStart = breakAt;
      lineWidth = 0.0f;
      lastBreak = 0;
      // The clusters after the break move to the new line, so its width and last opportunity are
      // rebuilt. With "ab cd", 10 per cluster and maxWidth 45, "d" would reach 50: "ab" is
      // emitted, "c" is carried over as 10, and "d" makes it 20.
      for (std::size_t k = lineStart; k < i; ++k) {
        lineWidth += widths[k];
        if (k > lineStart && BreakAllowed(clusters[k - 1], clusters[k])) lastBreak = k;
      }
      if (i > lineStart && BreakAllowed(clusters[i - 1], clusters[i])) lastBreak = i;
    }
    lineWidth += widths[i];
  }
  // Runs even with nothing left, so an empty text gives one line without runs and "a\n" gives two
  // lines.
  emitLine(lineStart, clusters.size());
}
