#pragma once

struct MainBuildContext;

// "Market": the row of selling mats ("Mat0" … in row order, as many as the scene values' market.saleBoxCount),
// three to a line. The player's first `saleBoxNum` mats are shown.
class MarketPanel {
 public:
  static void Build(const MainBuildContext& context);
};
