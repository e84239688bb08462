#pragma once

struct MainBuildContext;

// "Header": the strip along the top of the screen: the shop's name, and below it the money (in Japanese numerals
// with "円", beside a coin) and the fingers (digits beside a finger), kept up to date by PlayerParameter.
class HeaderPanel {
 public:
  static void Build(const MainBuildContext& context);
};
