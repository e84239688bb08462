#pragma once

struct MainBuildContext;

// "Bag": the bag of the collection that fills by itself: a grid of background cells ("Cells/CellN", as many shown
// as the bag holds) and over it the goods cells ("Items", in bag order), which a swiping finger picks up. Shown
// only when collecting works that way.
class BagPanel {
 public:
  static void Build(const MainBuildContext& context);
};
