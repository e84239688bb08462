#pragma once

class GameObject;
class Scene;
struct GameContent;

// "Ads": the advertisement manager and its formats on a root object of their own. Both scenes build one, so the
// app has it whichever scene it launches into; the first survives every later load and the copy a later scene
// brings removes itself (see AdManager).
class AdSystem {
 public:
  // The manager and its rewarded format step in the given orders.
  static GameObject& Build(Scene& scene, const GameContent& content, int managerOrder, int rewardedOrder);
};
