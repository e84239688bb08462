#pragma once
#include <array>
#include <string_view>

struct MainBuildContext;

// The four screens the tab bar switches between, one container each under Main/Canvas/SafeArea/Screens, filling
// the space between the header and the tab bar. Panel builders put a screen's content into its container
// (`MainBuildContext::Screen`); the tab bar shows the container of the tab in view and hides the others.
//   "Hunting" (tab 0) the collection; it carries a Canvas of its own whose sorting layer the tab manager switches
//   "Sale"    (tab 1) the market
//   "Shop"    (tab 2) the upgrade shop
//   "Library" (tab 3) the library; it carries a Canvas of its own
class ScreensPanel {
 public:
  static constexpr std::array<std::string_view, 4> Names = {"Hunting", "Sale", "Shop", "Library"};
  // Room left above the screens for the header, in logical units from the top of the safe area.
  static constexpr float HeaderRoom = 220;

  static void Build(const MainBuildContext& context);
};
