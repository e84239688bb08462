#pragma once

class GameObject;
class Scene;
struct GameContent;

// The game scene's "System" object: every manager, each with its execution order from MainStartOrder, and the
// scene's bindings. Managers are added here and nowhere else; panels only wire their fields.
class MainSystem {
 public:
  static GameObject& Build(Scene& scene, const GameContent& content);
};
