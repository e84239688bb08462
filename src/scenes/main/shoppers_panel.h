#pragma once

struct MainBuildContext;

// The shoppers on the market screen: the layer they walk on ("Shoppers", over the mats), the fever overlay
// ("FeverPanel", shown only while a fever lasts) and the fever button ("FeverButton"). WireDialogs, once the dialog
// layer is built, hands the fever button its question and its refusal.
class ShoppersPanel {
 public:
  static void Build(const MainBuildContext& context);
  static void WireDialogs(const MainBuildContext& context);
};
