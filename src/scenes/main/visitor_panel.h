#pragma once

struct MainBuildContext;

// "StoryCharacter": the story's visitor standing in the market, below the mats and between the mascot and the
// fever button, a tappable figure wearing the next story character's looks. It starts hidden; the story manager
// shows it when the next visit is due. Built after the tab bar: each switch of the market's tab back on makes the
// story check whether the visitor is due.
class VisitorPanel {
 public:
  static void Build(const MainBuildContext& context);
};
