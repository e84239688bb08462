#pragma once

class GameObject;
struct MainBuildContext;

// The layer of flourishes drawn over everything, dialogs included, and taking no touch ("Effects"): goods flying
// from the bag to the market tab ("Items"), coins flying to the money counter ("Coins"), the puff of smoke at the
// market tab ("Smoke") and the celebration's ribbon and falling paper ("Confetti", "Paper"). It carries the
// effects' and the paper's managers' scene objects and values.
class EffectsPanel {
 public:
  static void Build(const MainBuildContext& context);

 private:
  static void BuildConfetti(const MainBuildContext& context, GameObject& layer);
};
