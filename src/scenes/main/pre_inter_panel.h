#pragma once

struct MainBuildContext;

// "PreInter": the short notice that an advertisement follows, a band across the middle of the screen above the
// dialogs and effects (under the fade). Hidden until PreInterManager shows it for its two seconds; it takes no
// touch.
class PreInterPanel {
 public:
  static void Build(const MainBuildContext& context);
};
