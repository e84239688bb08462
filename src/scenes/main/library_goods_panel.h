#pragma once

class GameObject;
struct MainBuildContext;

// The library's goods: the top row, the page strip "Pages" (its "Content" holds "PageN", N from 0, one per district
// in opening order: "AreaText" and "Goods/ItemM" cells with "Picture", "Name", "Unknown" and "Medal"), and under it
// "LeftButton", "PageText" and "RightButton".
class LibraryGoodsPanel {
 public:
  static void Build(const MainBuildContext& context, GameObject& panel);
};
