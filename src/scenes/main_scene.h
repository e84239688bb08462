#pragma once

class Scene;
struct GameContent;

// "Main": the game scene. Its managers live on the "System" object (scenes/main/main_system.h) in the start-up
// order of scenes/main/main_start_order.h; the screen is a canvas whose safe area holds the panels, one builder each
// (scenes/main/main_panels.h), with the objects it repeats as named templates (scenes/main/main_templates.h).
class MainScene {
 public:
  static constexpr const char* Name = "Main";

  // `debug`: with the debug row (a developer's start); a player's scene has none.
  static void Build(Scene& scene, const GameContent& content, bool debug = false);
};
