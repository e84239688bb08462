#pragma once

class GameObject;
class StorySelectPanel;
struct MainBuildContext;

// One character's episodes, laid over the character panel on a ground of its own that takes the touches: the top
// row, a "Header" with the character's "Picture" (at half scale in "Face"), "Name" and "Note", then a row per
// episode under "Stories": "StoryN" (N from 0) replays a cleared episode, "LockedN" stands for one still to come.
class LibraryStoryPanel {
 public:
  static StorySelectPanel& Build(const MainBuildContext& context, GameObject& panel);
};
