/*
 * Lays out the cards of a scrolling gallery from top to bottom. The public builders take the `top`
 * at which to place their block inside the parent and return the height they used, without any gap
 * after it, so the caller adds up the heights and chooses the spacing. District and Pictures start
 * their panel with height 0 and set it at the end, when the contents have been counted. Texts come
 * ready-made from GalleryText, and the boxes are given as x, y, width and height.
 */
#include "scenes/gallery_cards.h"

#include <algorithm>

#include "catalogue/area.h"
#include "catalogue/item.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/gallery_text.h"
#include "scenes/ui_builder.h"

namespace {

// The game's palette (data/sprites.json), for text.
constexpr Color kDarkBrown = Color::FromHex(0x3E2417);
constexpr Color kBrown = Color::FromHex(0x7A4A2C);
constexpr Color kOrangeDeep = Color::FromHex(0xD9601C);
constexpr Color kGold = Color::FromHex(0xF2B61F);
constexpr Color kGoldDeep = Color::FromHex(0xB9830A);
constexpr Color kGreenDeep = Color::FromHex(0x2F8553);
constexpr Color kGreyDeep = Color::FromHex(0x8D8279);
constexpr Color kCream = Color::FromHex(0xFFF4DC);
constexpr Color kSky = Color::FromHex(0x93D3EE);

void Outline(Text& text, float width) {
  text.outlineColor = kDarkBrown;
  text.outlineWidth = width;
}

// Returns the text it was given, so it can wrap the call that creates a label and still hand the
// label on.
Text& Centred(Text& text) {
  text.alignH = TextAlignH::Center;
  text.alignV = TextAlignV::Middle;
  return text;
}

// A district's lottery: one cell per rarity, ★1 first, with its share of all draws.
float Weights(GameObject& card, float top, const std::vector<float>& weights) {
  // The shares arrive as finished strings, one for each cell. With none, no row is built and the
  // returned 0 lets the caller's layout close up.
  const std::vector<std::string> shares = GalleryText::SharesByRarity(weights);
  if (shares.empty()) return 0.0f;
  constexpr float kGap = 8.0f;
  constexpr float kHeight = 84.0f;
  const auto count = static_cast<float>(shares.size());
  // The gaps are taken off before dividing, so the cells fill the inner width exactly: five cells
  // have four gaps, which is 32 units less to share.
  const float width = (GalleryCards::InnerWidth - (count - 1) * kGap) / count;
  GameObject& row = UiBuilder::Block(card, "Weights", {GalleryCards::Padding, top, GalleryCards::InnerWidth, kHeight});
  for (std::size_t i = 0; i < shares.size(); ++i) {
    // The index starts at 0 and rarities at 1, so the first weight is labelled ★1.
    const std::string rarity = std::to_string(i + 1);
    Image& cell = UiBuilder::PictureBlock(row, "Rarity" + rarity, "ui_speech",
                                          {static_cast<float>(i) * (width + kGap), 0, width, kHeight});
    Text& label = Centred(UiBuilder::LabelBlock(cell.gameObject(), "Rarity", "★" + rarity, 24, kGoldDeep,
                                                {0, 8, width, 30}));
    label.bold = true;
    Text& share = Centred(UiBuilder::LabelBlock(cell.gameObject(), "Share", shares[i], 30, kDarkBrown,
                                                {0, 40, width, 36}));
    share.bold = true;
  }
  return kHeight;
}

}  // namespace

// Uses 120 for the band, 12 of gap and 72 for the summary, 204 in all. The title's box covers the
// whole band, so centring the text in it centres it on the band.
float GalleryCards::Header(GameObject& content, float top, const std::string& title, const std::string& note) {
  constexpr float kBand = 120.0f;
  Image& band = UiBuilder::PictureBlock(content, "Header", "ui_header", {0, top, ScreenWidth, kBand});
  Text& text = Centred(UiBuilder::LabelBlock(band.gameObject(), "Title", title, 56, Color::White(),
                                             {0, 0, ScreenWidth, kBand}));
  text.bold = true;
  Outline(text, 5);
  Text& summary = Centred(UiBuilder::LabelBlock(content, "Summary", note, 26, kDarkBrown,
                                                {Margin, top + kBand + 12, CardWidth, 72}));
  summary.bold = true;
  return kBand + 12 + 72;
}

float GalleryCards::Section(GameObject& content, float top, const std::string& name, const std::string& title,
                            const std::string& note) {
  // Without a note the strip ends 12 below the title's box: 12 + 52 + 12 = 76. With one, the
  // note's box runs from 66 to 100 and leaves 12 of the 112 below it.
  const float height = note.empty() ? 76.0f : 112.0f;
  Image& strip = UiBuilder::PictureBlock(content, name, "ui_panel_dark", {Margin, top, CardWidth, height});
  Text& heading = UiBuilder::LabelBlock(strip.gameObject(), "Title", title, 38, kCream, {24, 12, CardWidth - 48, 52});
  heading.bold = true;
  heading.alignV = TextAlignV::Middle;
  if (!note.empty()) UiBuilder::LabelBlock(strip.gameObject(), "Note", note, 24, kSky, {24, 66, CardWidth - 48, 34});
  return height;
}

// Stacks banner, time, weights and goods down the card, with `y` as the next free place measured
// inside the card. `position` counts from 0: it goes unchanged to CollectionSeconds, but the badge
// and the object's name show it plus one. The pointers in `goods` must not be null, since sorting
// and drawing dereference them.
float GalleryCards::District(GameObject& content, float top, const Area& area, int position,
                             const std::vector<const Item*>& goods) {
  Image& panel = UiBuilder::PictureBlock(content, "District" + std::to_string(position + 1), "ui_panel",
                                         {Margin, top, CardWidth, 0});
  GameObject& card = panel.gameObject();
  float y = Padding;

  // The district's button picture stretched into a banner, with its name over the left part (the landmark sits in
  // the middle) and its opening number in a badge.
  constexpr float kBanner = 180.0f;
  Image& banner = UiBuilder::PictureBlock(card, "Banner", area.AreaButtonSprite(), {Padding, y, InnerWidth, kBanner});
  Text& name = UiBuilder::LabelBlock(banner.gameObject(), "Name", std::string(AreaNameText(area.AreaName())), 64,
                                     Color::White(), {28, 0, 240, kBanner});
  name.bold = true;
  name.alignV = TextAlignV::Middle;
  // Keeps the name on one line even when it is wider than its 240-unit box.
  name.wrap = false;
  Outline(name, 6);
  // Starting 80 before the right edge with a width of 64 leaves 16 to the right, the same as
  // above.
  Image& badge = UiBuilder::PictureBlock(banner.gameObject(), "Number", "ui_badge_gold", {InnerWidth - 80, 16, 64, 64});
  Text& number = Centred(UiBuilder::LabelBlock(badge.gameObject(), "Label", std::to_string(position + 1), 30,
                                               Color::White(), {0, 0, 64, 64}));
  number.bold = true;
  Outline(number, 3);
  y += kBanner + 14;

  UiBuilder::PictureBlock(card, "ClockIcon", "ui_clock", {Padding, y, 44, 44}).preserveAspect = true;
  // The text starts 56 in, which clears the 44-wide clock by 12, and has the clock's height so
  // that middle alignment lines the two up.
  Text& time = UiBuilder::LabelBlock(card, "Time",
                                     "取り立て時間 " + GalleryText::Duration(GalleryText::CollectionSeconds(position)),
                                     30, kDarkBrown, {Padding + 56, y, InnerWidth - 56, 44});
  time.alignV = TextAlignV::Middle;
  y += 44 + 14;

  UiBuilder::LabelBlock(card, "WeightsTitle", "出やすさ", 26, kBrown, {Padding, y, InnerWidth, 34}).bold = true;
  y += 34 + 8;
  // Adds whatever height the row took; without weights that is 0 and only the 16 of spacing
  // remains.
  y += Weights(card, y, area.ItemProvability()) + 16;

  UiBuilder::LabelBlock(card, "GoodsTitle", "グッズ", 26, kBrown, {Padding, y, InnerWidth, 34}).bold = true;
  y += 34 + 8;
  // Sorts a copy, because the caller's list is const. The sort is stable, so goods of equal rarity
  // keep the order they came in.
  std::vector<const Item*> byRarity = goods;
  std::stable_sort(byRarity.begin(), byRarity.end(),
                   [](const Item* a, const Item* b) { return a->Rarity() < b->Rarity(); });
  for (std::size_t i = 0; i < byRarity.size(); ++i) {
    // The gap goes between goods only: three of them take 3 × 180 + 2 × 12 = 564, with nothing
    // added after the last.
    if (i > 0) y += 12;
    y += Good(card, y, "Good" + std::to_string(byRarity[i]->Rarity()), *byRarity[i]);
  }
  y += Padding;
  // Replaces the 0 the panel was created with; a block added to the card later must be counted in
  // `y` before this point.
  card.sizeDelta.y = y;
  return y;
}

// Draws one item in a row of fixed height. The text columns share a right edge at 624, so widening
// one box means checking it against that edge.
float GalleryCards::Good(GameObject& parent, float top, const std::string& name, const Item& item) {
  constexpr float kHeight = 180.0f;
  GameObject& row = UiBuilder::PictureBlock(parent, name, "ui_speech", {Padding, top, InnerWidth, kHeight}).gameObject();
  // A square of 136 with 22 above and below fills the row's 180.
  UiBuilder::PictureBlock(row, "Picture", item.ItemSprite(), {16, 22, 136, 136}).preserveAspect = true;
  // The name may take two lines; the rarity marks and the value stand right of it.
  UiBuilder::LabelBlock(row, "Name", item.ItemName(), 28, kDarkBrown, {168, 14, 300, 80}).bold = true;
  // This box starts at 400, inside the name's, which reaches 468; right alignment pushes the marks
  // away from the name and towards 624.
  Text& marks = UiBuilder::LabelBlock(row, "Rarity", GalleryText::RarityMarks(item.Rarity()), 24, kGold,
                                      {400, 14, 224, 32});
  marks.alignH = TextAlignH::Right;
  marks.outlineColor = kGoldDeep;
  marks.outlineWidth = 1;
  Text& value = UiBuilder::LabelBlock(row, "Value", GalleryText::Value(item), 32, kOrangeDeep, {400, 50, 224, 40});
  value.alignH = TextAlignH::Right;
  value.bold = true;
  UiBuilder::LabelBlock(row, "Goal", GalleryText::SalesGoal(item), 26, kBrown, {168, 100, 456, 34});
  UiBuilder::LabelBlock(row, "RewardLabel", "報酬", 26, kGreenDeep, {168, 138, 64, 34}).bold = true;
  // The label's box ends at 232, so the reward starts 4 after it and runs to 236 + 388 = 624.
  UiBuilder::LabelBlock(row, "Reward", GalleryText::Reward(item), 26, kGreenDeep, {236, 138, 388, 34});
  return kHeight;
}

// Lays the sprites out in a grid of three columns, filled row by row. An empty list still gives a
// card with its heading and a count of 0.
float GalleryCards::Pictures(GameObject& content, float top, const std::string& name, const std::string& title,
                             const std::string& owner, const std::vector<std::string>& sprites) {
  constexpr int kColumns = 3;
  constexpr float kCellWidth = 200.0f;
  constexpr float kCellHeight = 292.0f;
  // Picture names are ASCII; at 22 units this many fit on one line of a cell.
  constexpr std::size_t kNameChars = 15;
  // The two gaps share what three cells leave of the inner width, so the first and last columns
  // touch its edges.
  constexpr float kGapX = (InnerWidth - kColumns * kCellWidth) / (kColumns - 1);
  constexpr float kGapY = 16.0f;
  constexpr float kGridTop = 76.0f;
  GameObject& card = UiBuilder::PictureBlock(content, name, "ui_panel", {Margin, top, CardWidth, 0}).gameObject();
  Text& heading = UiBuilder::LabelBlock(card, "Title", title, 36, kDarkBrown, {Padding, 16, 440, 48});
  heading.bold = true;
  heading.alignV = TextAlignV::Middle;
  // Takes the width that the heading's 440 leaves, so the two boxes meet without overlapping.
  Text& count = UiBuilder::LabelBlock(card, "Count", std::to_string(sprites.size()) + "枚", 26, kGreyDeep,
                                      {Padding + 440, 16, InnerWidth - 440, 48});
  count.alignH = TextAlignH::Right;
  count.alignV = TextAlignV::Middle;

  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // Picture 4, for example, falls in column 4 % 3 = 1 and row 4 / 3 = 1. The division is done on
    // whole numbers before the cast, as a fraction would shift the cell down.
    const auto column = static_cast<float>(i % kColumns);
    const auto row = static_cast<float>(i / kColumns);
    GameObject& cell = UiBuilder::PictureBlock(card, "Picture" + std::to_string(i), "ui_speech",
                                               {Padding + column * (kCellWidth + kGapX),
                                                kGridTop + row * (kCellHeight + kGapY), kCellWidth, kCellHeight})
                           .gameObject();
    // Inside the cell the art ends at 180, the caption's box runs from 186 to 220 and the file
    // name's from 222 to 282, within a height of 292.
    UiBuilder::PictureBlock(cell, "Art", sprites[i], {16, 12, 168, 168}).preserveAspect = true;
    Centred(UiBuilder::LabelBlock(cell, "Caption", GalleryText::PictureCaption(owner, static_cast<int>(i)), 24,
                                  kDarkBrown, {4, 186, kCellWidth - 8, 34}))
        .bold = true;
    Text& file = UiBuilder::LabelBlock(cell, "SpriteName", GalleryText::PictureNameLines(sprites[i], kNameChars), 22,
                                       kGreyDeep, {4, 222, kCellWidth - 8, 60});
    file.alignH = TextAlignH::Center;
  }
  // Rounds up so that a partly filled row counts in full: 7 pictures give (7 + 2) / 3 = 3 rows.
  const auto rows = static_cast<float>((sprites.size() + kColumns - 1) / kColumns);
  // Three rows come to 76 + 3 × 292 + 2 × 16 = 984 plus the bottom padding. The max keeps an empty
  // grid from subtracting a gap for row -1.
  const float height = kGridTop + rows * kCellHeight + std::max(0.0f, rows - 1) * kGapY + Padding;
  card.sizeDelta.y = height;
  return height;
}
