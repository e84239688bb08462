#pragma once

struct MainBuildContext;

// "GemShop": the finger shop, a screen over the market and the tab bar (below the dialogs) with one card per finger
// pack (name, store price, buy button) and a close button. Hidden at start; the not-enough-fingers dialog opens it.
class GemShopPanel {
 public:
  static void Build(const MainBuildContext& context);
};
