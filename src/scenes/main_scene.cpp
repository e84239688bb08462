#include "scenes/main_scene.h"

#include "platform/bindings.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "presentation/input_manager.h"
#include "presentation/safe_area.h"
#include "scenes/game_content.h"
#include "scenes/ui_builder.h"
#include "state/cocos_user_check.h"
#include "state/game_manager.h"
#include "state/scene_controller.h"
#include "state/zem_debug.h"

namespace {
// Captions on the light secondary buttons.
constexpr Color kCaption = Color::FromHex(0x3B1F4A);
}  // namespace

void MainScene::Build(Scene& scene, const GameContent& content) {
  GameObject& system = scene.CreateRoot("System");
  auto& controller = system.AddComponent<SceneController>();
  controller.SetExecutionOrder(WipeOrder);
  system.AddComponent<CocosUserCheck>().SetExecutionOrder(MigrationOrder);
  system.AddComponent<InputManager>().SetExecutionOrder(InputOrder);
  auto& gameManager = system.AddComponent<GameManager>();
  gameManager.gameSpeed = content.values.game.gameSpeed;
  gameManager.gameSpeedIndex = content.values.game.gameSpeedIndex;
  auto& debugReset = system.AddComponent<ZemDebug>();
  auto& bindings = system.AddComponent<Bindings>();

  GameObject& canvas = UiBuilder::Canvas(scene, "Canvas");
  GameObject& background = canvas.CreateChild("Background");
  background.StretchToParent();
  background.AddComponent<Image>().sprite = "ui_background_market";

  GameObject& safe = canvas.CreateChild("SafeArea");
  safe.StretchToParent();
  safe.AddComponent<SafeArea>();

  GameObject& header = UiBuilder::Picture(safe, "Header", "ui_panel", {0.5f, 1.0f}, {700, 110}, {0, -65});
  Text& shopName = UiBuilder::Label(header, "ShopName", "闇金屋", 52, Color::FromHex(0x3B1F4A), {0.5f, 0.5f},
                                    {660, 90});
  shopName.bold = true;

  // Debug controls: the speed switch, the reset to a finished tutorial and the way back to the title.
  GameObject& debug = safe.CreateChild("Debug");
  debug.AnchorAt({0.5f, 0.0f}, {700, 120}, {0, 80});
  Button& speed = UiBuilder::CaptionButton(debug, "SpeedButton", "速度", "ui_button_secondary", {0.0f, 0.5f},
                                           {200, 90}, {110, 0}, kCaption);
  Text& speedText = UiBuilder::Label(debug, "SpeedText", "1", 40, Color::White(), {0.0f, 0.5f}, {70, 90}, {250, 0});
  speedText.outlineColor = Color::FromHex(0x3B1F4A);
  speedText.outlineWidth = 3;
  gameManager.gameSpeedText = &speedText;
  Button& reset = UiBuilder::CaptionButton(debug, "ResetButton", "リセット", "ui_button_secondary", {1.0f, 0.5f},
                                           {200, 90}, {-330, 0}, kCaption);
  Button& title = UiBuilder::CaptionButton(debug, "TitleButton", "タイトル", "ui_button_secondary", {1.0f, 0.5f},
                                           {200, 90}, {-110, 0}, kCaption);
  bindings.Add(speed.onPress.Subscribe([&gameManager] { gameManager.ChangeGameSpeed(); }));
  bindings.Add(reset.onPress.Subscribe([&debugReset] { debugReset.CanPlayAllStages(); }));
  bindings.Add(title.onPress.Subscribe([&controller] { controller.LoadTitleScene(); }));
}
