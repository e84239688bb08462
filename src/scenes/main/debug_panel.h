#pragma once

struct MainBuildContext;

// "Debug": the row along the bottom with the speed switch and its factor, the reset to a finished tutorial and the
// way back to the title; above it the player's counts and the gift of goods. Built only in a developer's start
// (MainBuildContext::debug); otherwise there is no "Debug" object at all and the managers it would feed show their
// values nowhere.
class DebugPanel {
 public:
  static void Build(const MainBuildContext& context);
};
