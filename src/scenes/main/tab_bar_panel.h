#pragma once

struct MainBuildContext;

// The row of four tabs along the bottom of the game screen (Main/Canvas/SafeArea/Tabs/<screen name>), wired to
// the tab manager and to the screen containers. Its height is the room every bottom-anchored panel leaves for it.
class TabBarPanel {
 public:
  static constexpr float Height = 140;

  static void Build(const MainBuildContext& context);
};
