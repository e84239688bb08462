#pragma once

class Scene;
struct GameContent;

// "Title": the game's name over the market at night, and the start control that opens the game scene.
class TitleScene {
 public:
  static constexpr const char* Name = "Title";
  static void Build(Scene& scene, const GameContent& content);
};
