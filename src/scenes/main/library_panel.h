#pragma once

struct MainBuildContext;

// The library's four panels in Main/Canvas/SafeArea/Screens/Library, each filling the screen:
// "LibrarySelectPanel" (the first: characters or goods), "CharacterSelectPanel", "StorySelectPanel" and
// "ItemSelectPanel". The library manager shows one at a time; the first is shown when the game opens. The panels
// are empty containers so far.
class LibraryPanel {
 public:
  static void Build(const MainBuildContext& context);
};
