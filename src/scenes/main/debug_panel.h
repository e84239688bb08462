#pragma once

struct MainBuildContext;

// "Debug": the row along the bottom with the speed switch and its factor, the reset to a finished tutorial and the
// way back to the title.
class DebugPanel {
 public:
  static void Build(const MainBuildContext& context);
};
