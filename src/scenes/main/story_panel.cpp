/*
 * Builds the story screen and the all-clear dialog and hands their parts to StoryManager, which
 * plays the scenes on them. Build stacks the screen from back to front: the stage with characters
 * and text, then a button over the whole screen, then the mission panel over that button. Creation
 * order therefore decides what takes a tap. BuildDialog is a separate step because its window goes
 * on the dialog layer, which has to exist by then.
 */
#include "scenes/main/story_panel.h"

#include <stdexcept>
#include <string>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/dialog_window.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"
#include "story/all_clear_dialog.h"
#include "story/mission_dialog.h"
#include "story/story_manager.h"
#include "tutorial/tab_panel_manager.h"

namespace {

// Above the tab bar (10) and the belongings (15), below the dialogs (20).
constexpr int kSortingOrder = 18;
constexpr Color kInk = Color::FromHex(0x3E2417);

// The row of places, 70 apart: the two main places (Left, Right) keep their pictures inside the screen.
constexpr float kSlotSpacing = 70.0f;
constexpr float kStageHeight = 150.0f;
constexpr Vec2 kSlotSize{300, 300};

constexpr Vec2 kTextBox{680, 420};
constexpr float kTextBoxBottom = 40.0f;
constexpr Vec2 kNameBox{280, 72};
constexpr float kLineFont = 32.0f;

constexpr Vec2 kMissionPanel{620, 480};
constexpr Vec2 kMissionRow{540, 160};
constexpr Vec2 kMissionButton{260, 100};

void BuildStage(GameObject& screen, StoryManager& story) {
  UiBuilder::Decoration(screen, "Backdrop", "story_backdrop", {0.5f, 0.5f}, {720, 1280}).gameObject().StretchToParent();
  UiBuilder::Decoration(screen, "Floor", "story_floor", {0.5f, 0.0f}, {720, 640}, {0, 320});

  GameObject& stage = screen.CreateChild("Stage");
  stage.StretchToParent();
  GameObject& characters = stage.CreateChild("Characters");
  characters.StretchToParent();
  for (int i = 0; i < kCharactorSlotCount; ++i) {
    // The integer division picks the middle place, so the row is centred: with nine places, i - 4
    // runs from -4 to 4 and x from -280 to 280. At 300 wide the places overlap heavily.
    const float x = static_cast<float>(i - kCharactorSlotCount / 2) * kSlotSpacing;
    Image& slot = UiBuilder::Decoration(characters, "Slot" + std::to_string(i), "", {0.5f, 0.5f}, kSlotSize,
                                        {x, kStageHeight});
    // Pictures of other proportions are fitted into the 300 by 300 place instead of being
    // stretched to a square.
    slot.preserveAspect = true;
    // Each place starts hidden, so a scene shows just the places it switches on.
    slot.gameObject().SetActive(false);
    story.characterImage[static_cast<std::size_t>(i)] = &slot;
  }

  // Placed by its centre: 40 + 420 / 2 = 250 above the lower edge, so the box reaches from 40 to
  // 460. It belongs to the characters' group and disappears together with the pictures.
  GameObject& box = UiBuilder::Decoration(characters, "TextBox", "story_textbox", {0.5f, 0.0f}, kTextBox,
                                          {0, kTextBoxBottom + kTextBox.y / 2})
                        .gameObject();
  // Sits astride the box's upper edge, half of its 72 above it, and begins 24 in from the left:
  // its centre is at 280 / 2 + 24 = 164.
  GameObject& nameBox = UiBuilder::Decoration(box, "NameBox", "story_namebox", {0.0f, 1.0f}, kNameBox,
                                              {kNameBox.x / 2 + 24, 0})
                            .gameObject();
  Text& name = UiBuilder::Label(nameBox, "Name", "", 34, Color::White(), {0.5f, 0.5f}, {260, 64});
  name.bold = true;
  name.wrap = false;
  // The sign that a tap goes on.
  UiBuilder::Label(box, "More", "▼", 28, Color::FromHex(0xD9601C), {1.0f, 0.0f}, {48, 48}, {-40, 36});

  // The line stands over the box but outside the pictures' group: with the pictures and the box hidden (a
  // fight in the dark), the blow's line still shows on the bare scene.
  Text& lines = UiBuilder::Label(stage, "Lines", "", kLineFont, kInk, {0.5f, 0.0f}, {kTextBox.x - 72, kTextBox.y - 90},
                                 {0, kTextBoxBottom + kTextBox.y / 2 - 10});
  // The line starts at the top left and grows downwards. Its area is 330 high around 240, so it
  // ends at 405, below the name box, whose lower edge is at 460 - 36 = 424.
  lines.alignH = TextAlignH::Left;
  lines.alignV = TextAlignV::Top;
  lines.lineSpacing = 1.05f;
  lines.outlineColor = Color::White();
  lines.outlineWidth = 2.0f;

  // The two groups serve different effects: shaking the stage moves the line along with the
  // pictures, while hiding imageParent leaves the line standing.
  story.shakeTarget = &stage;
  story.imageParent = &characters;
  story.lines = &lines;
  story.characterName = &name;
}

// Has to be created after the stage and before the mission panel, so that it catches taps anywhere
// on the scene but not those on an open request.
Button& BuildNextButton(GameObject& screen) {
  GameObject& next = screen.CreateChild("NextTextButton");
  next.StretchToParent();
  // Invisible: the whole screen is the button.
  next.AddComponent<Image>().color = Color::White().WithAlpha(0.0f);
  return next.AddComponent<Button>();
}

void BuildMissionPanel(const MainBuildContext& context, GameObject& screen, StoryManager& story) {
  const SceneValues::Story& captions = context.content.values.story;
  GameObject& mission = screen.CreateChild("MissionPanel");
  mission.StretchToParent();
  // Dims the scene and keeps the next button from taking taps meant for the request.
  mission.AddComponent<Image>().sprite = "ui_dim";
  GameObject& panel = UiBuilder::Picture(mission, "Panel", "ui_panel", {0.5f, 0.5f}, kMissionPanel, {0, 120});
  GameObject& ribbon =
      UiBuilder::Decoration(panel, "Title", "ui_dialog_ribbon", {0.5f, 1.0f}, {460, 84}).gameObject();
  Text& title = UiBuilder::Label(ribbon, "Label", captions.missionTitle, 36, Color::White(), {0.5f, 0.5f}, {440, 70});
  title.bold = true;
  title.wrap = false;

  // Hangs from the panel's upper edge: the centre is at -110 - 80 = -190, so the row takes up 110
  // to 270 below the edge. Inside it the picture spans 24 to 152 and the label 168 to 528 of the
  // 540.
  GameObject& row = UiBuilder::Decoration(panel, "Item0", "story_mission_row", {0.5f, 1.0f}, kMissionRow,
                                          {0, -110 - kMissionRow.y / 2})
                        .gameObject();
  Image& picture = UiBuilder::Decoration(row, "Picture", "", {0.0f, 0.5f}, {128, 128}, {24 + 64, 0});
  Text& label = UiBuilder::Label(row, "Label", "", 34, kInk, {0.0f, 0.5f}, {360, 130}, {168 + 180, 0});
  label.alignH = TextAlignH::Left;
  label.bold = true;

  // The two answers stand side by side: 260 wide around -145 and 145, they leave a gap of 30 in
  // the middle.
  Button& give = UiBuilder::CaptionButton(panel, "GiveButton", captions.giveCaption, "ui_button_primary",
                                          {0.5f, 0.0f}, kMissionButton, {-145, 90});
  Button& notGive = UiBuilder::CaptionButton(panel, "NotGiveButton", captions.notGiveCaption, "ui_button_secondary",
                                             {0.5f, 0.0f}, kMissionButton, {145, 90}, kInk);
  // Shares its place with the two answers and would overlap both, spanning -150 to 150, so it is
  // meant to stand in their stead.
  Button& cleared = UiBuilder::CaptionButton(panel, "ClearedButton", captions.clearedCaption, "ui_button_green",
                                             {0.5f, 0.0f}, {300, 100}, {0, 90});
  auto& dialog = panel.AddComponent<MissionDialog>();
  // The dialog gets the buttons as whole objects, which it can show or hide, while the story
  // manager below gets the Button components for the taps.
  dialog.okButton = &give.gameObject();
  dialog.closeButton = &notGive.gameObject();
  dialog.clearedButton = &cleared.gameObject();
  // Hides the outer object, so the dimming goes along with the panel and the next button is free
  // again. missionPanel points to this same object.
  mission.SetActive(false);

  story.missionPanel = &mission;
  story.missionDialog = &dialog;
  // The three lists run in parallel: the same index means the same requested item. The panel has a
  // single row, so each holds one entry.
  story.missionItemColumns = {&row};
  story.missionItemImage = {&picture};
  story.missionItemText = {&label};
  story.giveButton = &give;
  story.notGiveButton = &notGive;
  story.clearedButton = &cleared;
}

}  // namespace

void StoryPanel::Build(const MainBuildContext& context) {
  GameObject& screen = context.safeArea.CreateChild("Story");
  screen.StretchToParent();
  auto& layer = screen.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingLayer = "Forward";
  layer.sortingOrder = kSortingOrder;
  // Two managers keep the screen in different forms: this one takes the Canvas component,
  // StoryManager below the game object that carries it.
  context.Manager<TabPanelManager>().storyCanvas = &layer;

  auto& story = context.Manager<StoryManager>();
  story.storyCanvas = &screen;
  // The manager keeps pointers to the characters, items and scripts, so context.content has to
  // outlive it.
  story.characterDataBase = &context.content.catalogue.characters;
  story.itemDataBase = &context.content.catalogue.items;
  story.scripts = &context.content.storyScripts;
  BuildStage(screen, story);
  story.nextTextbutton = &BuildNextButton(screen);
  BuildMissionPanel(context, screen, story);
  // Switched off last, once each part is built and wired. The screen and all in it then stay out
  // of sight and out of reach until the object is activated.
  screen.SetActive(false);
}

void StoryPanel::BuildDialog(const MainBuildContext& context) {
  GameObject* layer = context.safeArea.FindChild("Dialogs");
  if (layer == nullptr) throw std::logic_error("the all-clear dialog goes on the dialog layer \"Dialogs\"");
  const SceneValues::Story& captions = context.content.values.story;
  constexpr Vec2 kPanel{620, 640};
  // The frame brings the "Panel" child that the next line relies on. The same kPanel goes to
  // PlaceBody further down, so that frame and text agree on the size.
  GameObject& window = DialogWindow::BuildFrame(*layer, "AllClearDialog", kPanel);
  GameObject& panel = *window.FindChild("Panel");
  GameObject& ribbon =
      UiBuilder::Decoration(panel, "Title", "ui_dialog_ribbon", {0.5f, 1.0f}, {540, 84}).gameObject();
  Text& title = UiBuilder::Label(ribbon, "Label", captions.allClearTitle, 36, Color::White(), {0.5f, 0.5f}, {520, 70});
  title.bold = true;
  title.wrap = false;
  // Centred 120 below the panel's upper edge, the trophy spans 60 to 180 and stays clear of the
  // ribbon, which reaches down 42.
  UiBuilder::Decoration(panel, "Icon", "ui_dialog_trophy", {0.5f, 1.0f}, {120, 120}, {0, -120});
  DialogWindow::PlaceBody(panel, kPanel, 200.0f);
  UiBuilder::CaptionButton(panel, "OkButton", captions.allClearOkCaption, "ui_button_primary", {0.5f, 0.0f},
                           {280, 100}, {0, 85});
  auto& dialog = window.AddComponent<AllClearDialog>();
  DialogWindow::Attach(context, window, dialog, {"Panel/OkButton"}, DialogWindow::CloseEnd::Inactivate);
  // Must follow Attach, which was given a single button path: the first entry of dialog.buttons is
  // therefore the OK button.
  dialog.okButton = dialog.buttons.front();
  dialog.SetText(captions.allClearText);
  context.Manager<StoryManager>().allClearDialog = &dialog;
}
