#include "scenes/title_scene.h"

#include "platform/bindings.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/ui_builder.h"
#include "state/scene_controller.h"

void TitleScene::Build(Scene& scene, const GameContent&) {
  GameObject& system = scene.CreateRoot("System");
  auto& controller = system.AddComponent<SceneController>();
  controller.SetExecutionOrder(-100);
  auto& bindings = system.AddComponent<Bindings>();

  GameObject& canvas = UiBuilder::Canvas(scene, "Canvas");
  GameObject& background = canvas.CreateChild("Background");
  background.StretchToParent();
  background.AddComponent<Image>().sprite = "ui_background_title";

  UiBuilder::Picture(canvas, "Logo", "ui_title_logo", {0.5f, 0.68f}, {560, 300});
  Text& title = UiBuilder::Label(canvas, "TitleText", "闇金屋", 120, Color::FromHex(0xFFF4D6), {0.5f, 0.68f}, {600, 160});
  title.bold = true;
  title.outlineColor = Color::FromHex(0x3B1F4A);
  title.outlineWidth = 6;
  Text& subtitle = UiBuilder::Label(canvas, "Subtitle", "取り立てて、並べて、売りさばけ！", 34,
                                    Color::FromHex(0xFFE08A), {0.5f, 0.56f}, {640, 60});
  subtitle.outlineColor = Color::FromHex(0x3B1F4A);
  subtitle.outlineWidth = 3;

  Button& start = UiBuilder::CaptionButton(canvas, "StartButton", "はじめる", "ui_button_primary", {0.5f, 0.25f},
                                           {380, 120});
  bindings.Add(start.onClick.Subscribe([&controller] { controller.LoadMainScene(); }));
}
