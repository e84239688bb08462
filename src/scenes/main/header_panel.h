#pragma once

struct MainBuildContext;

// "Header": the strip along the top of the screen with the shop's name.
class HeaderPanel {
 public:
  static void Build(const MainBuildContext& context);
};
