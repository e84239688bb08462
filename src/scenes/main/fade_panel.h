#pragma once

struct MainBuildContext;

// "Fade": the black picture over the whole screen (beyond the safe area, above the dialogs) that the story scenes
// fade through. Hidden and see-through until a fade shows it; FadeManager holds it.
class FadePanel {
 public:
  static void Build(const MainBuildContext& context);
};
