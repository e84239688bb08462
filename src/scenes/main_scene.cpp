/*
 * Assembles the game scene in dependency order: the system object, the templates, the canvas with
 * its background and safe area, and last the panels, which receive all of these through one
 * context.
 */
#include "scenes/main_scene.h"

#include "platform/bindings.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "presentation/safe_area.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/main_panels.h"
#include "scenes/main/main_system.h"
#include "scenes/main/main_templates.h"
#include "scenes/ui_builder.h"

void MainScene::Build(Scene& scene, const GameContent& content, bool debug) {
  GameObject& system = MainSystem::Build(scene, content);
  TemplateLibrary& templates = scene.engine().templates();
  MainTemplates::RegisterAll(templates);

  GameObject& canvas = UiBuilder::Canvas(scene, "Canvas");
  GameObject& background = canvas.CreateChild("Background");
  background.StretchToParent();
  background.AddComponent<Image>().sprite = "ui_background_market";
  GameObject& safeArea = canvas.CreateChild("SafeArea");
  safeArea.StretchToParent();
  safeArea.AddComponent<SafeArea>();

  // The Bindings pointer is dereferenced unchecked, so MainSystem::Build has to have put that
  // component on the system object before this point.
  const MainBuildContext context{scene, content, system, safeArea, templates, *system.GetComponent<Bindings>(),
                                 debug};
  MainPanels::BuildAll(context);
}
