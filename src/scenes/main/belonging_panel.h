#pragma once

struct MainBuildContext;

// The belongings panel (Main/Canvas/SafeArea/Belongings), hidden until a mat asks for goods: the title, the
// auto-select and close buttons along its top, and the scrolled list of held goods (List/Content/<asset name>),
// wired to the belongings view's manager. It lies above the tab bar, which it covers while it is up.
class BelongingPanel {
 public:
  static constexpr float Height = 820;

  static void Build(const MainBuildContext& context);
};
