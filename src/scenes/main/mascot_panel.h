#pragma once

struct MainBuildContext;

// "Mascot": the shop's mascot in the market, normal or golden once the golden figure is bought, and the lucky
// charm beside it once the player owns one. PlayerParameter switches them.
class MascotPanel {
 public:
  static void Build(const MainBuildContext& context);
};
