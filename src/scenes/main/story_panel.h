#pragma once

struct MainBuildContext;

// "Story": the story screen, drawn over the whole game (screens, tab bar and belongings) but under the dialogs.
// Hidden until a story scene has faded in; while it is shown the market is not what the player sees, so the tab
// manager holds back the market's announcements and coin flights.
//
//   Story/Backdrop, Story/Stage/Characters/Slot0 … Slot8   the nine places, left to right
//   Story/Stage/Characters/TextBox/NameBox/Name            the speaker, on the text box
//   Story/Stage/Lines                                      the line, over the box
//   Story/NextTextButton                                   the whole screen: the next line
//   Story/MissionPanel/Panel/{GiveButton, NotGiveButton, ClearedButton, Item0/Picture, Item0/Label}
//
// The all-clear dialog sits on the dialog layer (BuildDialog, once that layer exists).
class StoryPanel {
 public:
  static void Build(const MainBuildContext& context);
  static void BuildDialog(const MainBuildContext& context);
};
