/*
 * Builds the view of one character's episodes: a background, the top row, a header for the face
 * and name, and six episode slots. Each slot holds two rows in the same place, a locked one and a
 * replay button, both switched off here. StorySelectPanel gets them as two lists in which the same
 * index means the same episode, and also keeps the back button, face and name text. The component
 * is returned so that the character cards can be pointed at it.
 */
#include "scenes/main/library_story_panel.h"

#include <string>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/library_panel.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"
#include "story/story_select_panel.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);  // darkBrown
constexpr Color kGreyDeep = Color::FromHex(0x8D8279);
constexpr Vec2 kHeader{680, 170};
constexpr float kHeaderTop = 116;
constexpr Vec2 kRow{600, 90};
constexpr float kRowsTop = 300;
constexpr float kRowGap = 10;
// Every character has at most six episodes.
constexpr int kEpisodeRows = 6;

// Replaces the first "{n}", three characters long: "No. {n}" with 3 gives "No. 3". The format must
// contain the mark, since otherwise find returns npos and replace throws std::out_of_range.
std::string EpisodeCaption(const std::string& format, int number) {
  std::string caption = format;
  caption.replace(caption.find("{n}"), 3, std::to_string(number));
  return caption;
}

// Shared by the locked and the replay row, so number and note keep the same spots when one row
// stands in for the other.
void RowTexts(GameObject& row, const std::string& number, const std::string& note, Color color) {
  Text& title = UiBuilder::Label(row, "Label", number, 38, color, {0.0f, 0.5f}, {200, 70}, {30 + 100, 0});
  title.bold = true;
  title.wrap = false;
  title.alignH = TextAlignH::Left;
  Text& caption = UiBuilder::Label(row, "Caption", note, 30, color, {1.0f, 0.5f}, {330, 70}, {-(30 + 165), 0});
  caption.wrap = false;
  caption.alignH = TextAlignH::Right;
}

}  // namespace

StorySelectPanel& LibraryStoryPanel::Build(const MainBuildContext& context, GameObject& panel) {
  const SceneValues::Library& values = context.content.values.library;
  // Laid over the characters: its ground keeps their cards from taking touches through it.
  GameObject& ground = panel.CreateChild("Background");
  ground.StretchToParent();
  ground.AddComponent<Image>().sprite = "ui_background_library";

  auto& stories = panel.AddComponent<StorySelectPanel>();
  stories.characterDataBase = &context.content.catalogue.characters;
  stories.backButton = &LibraryPanel::BuildTopRow(context, panel, values.characterCaption);

  GameObject& header = UiBuilder::Decoration(panel, "Header", "ui_library_header", {0.5f, 1.0f}, kHeader,
                                             {0, -(kHeaderTop + kHeader.y / 2)})
                           .gameObject();
  GameObject& holder = header.CreateChild("Face");
  holder.AnchorAt({0.0f, 0.5f}, {300, 300}, {30 + 75, 0});
  holder.localScale = {0.5f, 0.5f};
  stories.characterImage = &UiBuilder::Decoration(holder, "Picture", "", {0.5f, 0.5f}, {300, 300});
  Text& name = UiBuilder::Label(header, "Name", "", 48, kInk, {0.0f, 0.5f}, {460, 64}, {200 + 230, 28});
  name.bold = true;
  name.wrap = false;
  name.alignH = TextAlignH::Left;
  stories.characterNameText = &name;
  Text& note = UiBuilder::Label(header, "Note", values.storyNote, 26, kInk, {0.0f, 0.5f}, {460, 50}, {200 + 230, -36});
  note.wrap = false;
  note.alignH = TextAlignH::Left;

  GameObject& list = panel.CreateChild("Stories");
  // 6 * 90 + 5 * 10 = 590, so the list's centre lies 300 + 295 = 595 below the panel's top.
  const float height = kEpisodeRows * kRow.y + (kEpisodeRows - 1) * kRowGap;
  list.AnchorAt({0.5f, 1.0f}, {kRow.x, height}, {0, -(kRowsTop + height / 2)});
  for (int i = 0; i < kEpisodeRows; ++i) {
    // Row centres are 100 apart: row 0 at -45, row 2 at -245.
    const Vec2 at{0, -(i * (kRow.y + kRowGap) + kRow.y / 2)};
    // Captions count episodes from 1, while the object names and lists count from 0.
    const std::string number = EpisodeCaption(values.episodeCaption, i + 1);
    GameObject& locked =
        UiBuilder::Decoration(list, "Locked" + std::to_string(i), "ui_button_disabled", {0.5f, 1.0f}, kRow, at)
            .gameObject();
    RowTexts(locked, number, values.lockedEpisodeCaption, kGreyDeep);
    // The lock's right edge is 312 from the row's right edge, so the right-aligned note has 282
    // units before it reaches the lock.
    UiBuilder::Decoration(locked, "Lock", "ui_lock", {1.0f, 0.5f}, {56, 56}, {-(30 + 270 + 40), 0});
    locked.SetActive(false);
    stories.lockedStoryRows.push_back(&locked);

    GameObject& row =
        UiBuilder::Picture(list, "Story" + std::to_string(i), "ui_button_primary", {0.5f, 1.0f}, kRow, at);
    RowTexts(row, number, values.replayCaption, Color::White());
    row.SetActive(false);
    stories.storySelectButton.push_back(&row.AddComponent<Button>());
  }
  return stories;
}
