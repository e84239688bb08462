#pragma once

struct MainBuildContext;

// "Story": the story screen, drawn over the whole game (screens, tab bar and belongings) but under the dialogs.
// Hidden until a story scene plays in it; while it is shown the market is not what the player sees, so the tab
// manager holds back the market's announcements and coin flights. It is an empty screen so far.
class StoryPanel {
 public:
  static void Build(const MainBuildContext& context);
};
