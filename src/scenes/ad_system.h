#pragma once

class GameObject;
class Scene;
struct GameContent;

// "Ads": the advertisement manager, its four formats and the no-connection panel on a root object of their own.
// Both scenes build one, so the app has it whichever scene it launches into; the first survives every later load
// and the copy a later scene brings removes itself (see AdManager). The panel is its own canvas, drawn above
// everything of either scene.
class AdSystem {
 public:
  // The execution orders of the manager and its formats, as the building scene ranks them.
  struct Orders {
    int manager;
    int banner;
    int rectangle;
    int interstitial;
    int rewarded;
  };

  static constexpr int PanelSortingOrder = 90;

  static GameObject& Build(Scene& scene, const GameContent& content, const Orders& orders);
};
