#pragma once

struct MainBuildContext;

// The panels of the game screen, one builder each, built in the order of one list: a later panel is drawn over the
// earlier ones and takes the touch first. A new screen, dialog or overlay is a builder file of its own added to
// that list.
class MainPanels {
 public:
  static void BuildAll(const MainBuildContext& context);
};
