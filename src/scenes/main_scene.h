#pragma once

class Scene;
struct GameContent;

// "Main": the game scene. Start-up order is explicit here: the first-start wipe and the previous-version migration
// run before every component that reads the tutorial progress, money or fingers.
class MainScene {
 public:
  static constexpr const char* Name = "Main";

  // Execution orders of the start-up steps (lower runs first).
  static constexpr int WipeOrder = -1000;       // SceneController
  static constexpr int MigrationOrder = -900;   // CocosUserCheck
  static constexpr int InputOrder = -800;       // InputManager: the finger flag is fresh for every reader

  static void Build(Scene& scene, const GameContent& content);
};
