#pragma once

struct MainBuildContext;

// The two goods dialogs on the dialog layer, one layout: `Panel/Text` (the title on its ribbon), `Panel/Picture`,
// `Panel/Name`, `Panel/Value`, `Panel/Gauge/Fill`, `Panel/Goal`, `Panel/Complete`.
//   ItemBoxDialog   a filled mat's goods; `Panel/CloseButton`, `Panel/ReturnButton`, `Panel/ChangeButton`
//   ItemDialog      the library's card; `Panel/Reward`, `Panel/Rarity/MarkN`, `Panel/CloseButton`
class GoodsDialogPanel {
 public:
  static void Build(const MainBuildContext& context);
};
