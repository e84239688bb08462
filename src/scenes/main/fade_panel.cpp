#include "scenes/main/fade_panel.h"

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "presentation/fade_manager.h"
#include "scenes/main/main_build_context.h"

namespace {

// Above every other layer of the game scene (the dialogs at 20, the effects at 30): a fade covers all of it.
constexpr int kSortingOrder = 40;

}  // namespace

void FadePanel::Build(const MainBuildContext& context) {
  GameObject* screen = context.safeArea.parent();
  GameObject& fade = (screen != nullptr ? *screen : context.safeArea).CreateChild("Fade");
  fade.StretchToParent();
  auto& layer = fade.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingLayer = "Forward";
  layer.sortingOrder = kSortingOrder;
  auto& image = fade.AddComponent<Image>();
  Color clear = Color::Black();
  clear.a = 0.0F;
  image.color = clear;
  image.raycastTarget = false;
  fade.SetActive(false);
  context.Manager<FadeManager>().fadeImage = &image;
}
