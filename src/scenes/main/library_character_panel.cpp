/*
 * Builds the library's grid of story character cards, two to a line, under the shared top row.
 * Build hands LibraryManager the back button and one CharacterSelectButton per story character, in
 * the order StoryCharacterNames gives. Each card holds both of its looks, the question mark and
 * the face, and its select button gets pointers to both and to the StorySelectPanel, which must
 * therefore exist before this build runs.
 */
#include "scenes/main/library_character_panel.h"

#include <string>

#include "catalogue/character_name.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/library_panel.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"
#include "story/character_select_button.h"
#include "story/library_manager.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);  // darkBrown
constexpr Color kGreyDeep = Color::FromHex(0x8D8279);
constexpr Vec2 kCard{330, 180};
constexpr Vec2 kGap{16, 14};
constexpr float kGridTop = 124;
// A face is drawn at its natural size (300) inside a holder at half scale, so a card holds it whole.
constexpr float kFaceScale = 0.5f;
constexpr Vec2 kFace{300, 300};
// A margin of 20 plus half the face's drawn width: 300 at half scale is 150, so the centre lies 95
// from the card's left edge.
constexpr float kFaceCentre = 20 + 75;

CharacterSelectButton& Card(const MainBuildContext& context, GameObject& grid, int index, CharacterName name,
                            StorySelectPanel& storySelectPanel) {
  GameObject& card =
      UiBuilder::Picture(grid, "Character" + std::to_string(index), "ui_library_card", {0.5f, 0.5f}, kCard);
  auto& select = card.AddComponent<CharacterSelectButton>();
  select.characterName = name;
  select.characterDataBase = &context.content.catalogue.characters;
  select.characterSelectButton = &card.AddComponent<Button>();
  select.storySelectPanel = &storySelectPanel;

  Image& question =
      UiBuilder::Decoration(card, "Question", "ui_library_question", {0.0f, 0.5f}, {150, 150}, {kFaceCentre, 0});
  Text& unknown = UiBuilder::Label(question.gameObject(), "Name", context.content.values.library.lockedName, 36,
                                   kGreyDeep, {1.0f, 0.5f}, {150, 60}, {12 + 75, 0});
  unknown.bold = true;
  unknown.wrap = false;
  // The "Name" text is a child of the question mark, so switching this one object hides or shows
  // both.
  select.questionImage = &question.gameObject();

  GameObject& holder = card.CreateChild("Face");
  holder.AnchorAt({0.0f, 0.5f}, kFace, {kFaceCentre, 0});
  holder.localScale = {kFaceScale, kFaceScale};
  Image& face = UiBuilder::Decoration(holder, "Picture", "", {0.5f, 0.5f}, kFace);
  // Sizes here are halved by the holder: the 24-unit gap comes out as 12 on the card, as beside
  // the question mark, and font size 76 as 38.
  Text& label = UiBuilder::Label(face.gameObject(), "Name", std::string(CharacterNameText(name)), 76, kInk,
                                 {1.0f, 0.5f}, {300, 120}, {24 + 150, 0});
  label.bold = true;
  label.wrap = false;
  // With the face off and the question mark on, a new card starts out as a locked one.
  face.gameObject().SetActive(false);
  select.characterImage = &face;
  return select;
}

}  // namespace

void LibraryCharacterPanel::Build(const MainBuildContext& context, GameObject& panel,
                                  StorySelectPanel& storySelectPanel) {
  auto& library = context.Manager<LibraryManager>();
  library.characterBackButton =
      &LibraryPanel::BuildTopRow(context, panel, context.content.values.library.characterCaption);
  const auto& names = StoryCharacterNames();
  // Rounds up so that an odd last card gets a line: 5 names give 3 lines, a height of 3 * 180 + 2
  // * 14 = 568 and a centre 124 + 284 = 408 below the panel's top.
  const int rows = static_cast<int>((names.size() + 1) / 2);
  const Vec2 size{2 * kCard.x + kGap.x, rows * kCard.y + (rows - 1) * kGap.y};
  GameObject& grid = panel.CreateChild("Characters");
  grid.AnchorAt({0.5f, 1.0f}, size, {0, -(kGridTop + size.y / 2)});
  auto& layout = grid.AddComponent<GridLayout>();
  layout.columns = 2;
  layout.cellSize = kCard;
  layout.spacing = kGap;
  for (std::size_t i = 0; i < names.size(); ++i) {
    library.characterSelectButton.push_back(&Card(context, grid, static_cast<int>(i), names[i], storySelectPanel));
  }
}
