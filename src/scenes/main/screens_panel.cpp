#include "scenes/main/screens_panel.h"

#include <string>

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/tab_bar_panel.h"

namespace {

// Each screen brings its own ground.
constexpr const char* kGrounds[] = {"ui_background_collect", "ui_background_market", "ui_background_shop",
                                    "ui_background_library"};

}  // namespace

void ScreensPanel::Build(const MainBuildContext& context) {
  GameObject& screens = context.safeArea.CreateChild("Screens");
  screens.StretchToParent();
  screens.sizeDelta = {0, -(HeaderRoom + TabBarPanel::Height)};
  screens.localPosition = {0, (TabBarPanel::Height - HeaderRoom) / 2};

  for (std::size_t i = 0; i < Names.size(); ++i) {
    GameObject& screen = screens.CreateChild(std::string(Names[i]));
    screen.StretchToParent();
    if (kGrounds[i][0] != '\0') {
      GameObject& ground = screen.CreateChild("Background");
      ground.StretchToParent();
      auto& picture = ground.AddComponent<Image>();
      picture.sprite = kGrounds[i];
      // Scenery only: touches go to what the screen puts on it.
      picture.raycastTarget = false;
    }
  }
  // The collection screen is sorted on its own, in front of the rest while in view and behind it otherwise; the
  // tab bar and the dialogs sort above the front layer's start, so nothing of it ever covers them.
  auto& hunting = screens.FindChild("Hunting")->AddComponent<Canvas>();
  hunting.overrideSorting = true;
  hunting.sortingLayer = "Behind";
  // The library is its own drawing layer too, for the tab manager to name; it sorts with the rest.
  screens.FindChild("Library")->AddComponent<Canvas>();
  // The market's layer is switched off, not its objects, while another tab is in view: it keeps selling.
  screens.FindChild("Sale")->AddComponent<Canvas>();
}
