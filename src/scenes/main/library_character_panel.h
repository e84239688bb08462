#pragma once

class GameObject;
class StorySelectPanel;
struct MainBuildContext;

// The library's character panel: the top row and a card "Characters/CharacterN" for each story character (N from
// 0, in the story characters' order), a question mark and "？？？" ("Question") until the character's first clear,
// then the face with the name under "Picture/Name".
class LibraryCharacterPanel {
 public:
  static void Build(const MainBuildContext& context, GameObject& panel, StorySelectPanel& storySelectPanel);
};
