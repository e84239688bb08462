#pragma once

struct MainBuildContext;

// "Mascot": the shop's mascot in the market, normal or golden once the golden figure is bought, and the lucky
// charm beside it once the player owns one. PlayerParameter switches them. FollowMarketTab, once the tab bar is
// built, shows the mascot only while the market is the screen in view.
class MascotPanel {
 public:
  static void Build(const MainBuildContext& context);
  static void FollowMarketTab(const MainBuildContext& context);
};
