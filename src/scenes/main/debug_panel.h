#pragma once

struct MainBuildContext;

// "Debug": the row along the bottom with the speed switch and its factor, the reset to a finished tutorial and the
// way back to the title; above it the player's mat and district counts and the gift of goods.
class DebugPanel {
 public:
  static void Build(const MainBuildContext& context);
};
