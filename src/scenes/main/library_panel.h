#pragma once
#include <string>

class Button;
class GameObject;
struct MainBuildContext;

// The library's four panels in Main/Canvas/SafeArea/Screens/Library, each filling the screen:
// "LibrarySelectPanel" (the first: two doors, the characters and the goods), "CharacterSelectPanel" (a card per
// story character), "StorySelectPanel" (one character's episodes, laid over the characters) and "ItemSelectPanel"
// (the goods, a page per district). The library manager shows one at a time; the first is shown when the game
// opens. The goods cells open the goods card of the dialog layer, wired once that layer is built.
class LibraryPanel {
 public:
  static void Build(const MainBuildContext& context);
  static void WireItemDialog(const MainBuildContext& context);

  // The row along a panel's top: "BackButton" at the left and a "Banner" with its "Title".
  static Button& BuildTopRow(const MainBuildContext& context, GameObject& panel, const std::string& title);
};
