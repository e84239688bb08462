#pragma once

struct MainBuildContext;

// The upgrade shop's screen (tab 2, Screens/Shop): a banner over one card per offer ("Offers/<offer>", see
// ShopCardTemplate), in the order district, collector, mat, bag, golden figure, lucky charm. A sold-out offer is
// hidden and the cards below move up. The screen draws over the figures that stand on the safe area (the
// mascot), so nothing of another screen shows through. The offers ask and answer through the shared dialogs of
// the dialog layer, which must be built before this.
class ShopPanel {
 public:
  static void Build(const MainBuildContext& context);
};
