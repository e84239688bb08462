#pragma once

struct MainBuildContext;

// The market screen's stall: the scenery ("Scenery": a striped awning along the top, the stall, the street below
// it where the shoppers walk) and the selling mats ("Market/Mat0" … in row order, as many as the scene values'
// market.saleBoxCount), in lines of market.matsPerLine from the back line to the front one at the heights
// market.matLineHeights gives. The player's first `saleBoxNum` mats are shown. The front of the street is the
// mascot's (lower left) and the fever button's (lower right); its centre between them is left free for the
// visiting story character, who stands among the shoppers.
class MarketPanel {
 public:
  // Room between the front line's lower edge and the street: the shoppers stopping at a front-line mat stand there.
  static constexpr float StreetGap = 40.0f;
  // The mats of line k (from 0 at the back) draw with sorting order k, over the shoppers behind them (see
  // ShopperDepth). What stands at the very front of the street (the mascot, the fever button, the coins of sales)
  // draws above every line.
  static constexpr int StreetFrontOrder = 8;

  static void Build(const MainBuildContext& context);
};
