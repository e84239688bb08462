#pragma once

struct MainBuildContext;

// The two free-gift buttons at the top corners of the market's street: the gift box ("GiftBox", left: fingers
// for a rewarded video) and the money bag ("MoneyBag", right: money). Each shows its caption while ready and the
// rest's "mm:ss" over its faded picture while resting. BuildDialogs, once the dialog layer and the upgrade shop
// are built, adds the panel that announces the fingers received ("Dialogs/DiaGetPanel"), hands the gift box the
// shared question and the money bag the district offer whose prices it reads.
class GiftPanel {
 public:
  static void Build(const MainBuildContext& context);
  static void BuildDialogs(const MainBuildContext& context);
};
