#pragma once

class GameObject;

// "Kami": one piece of the celebration's paper, which picks its own colour, tumble and drift when made and
// removes itself once it has fallen out of the view. It takes no touch.
class KamiTemplate {
 public:
  static constexpr const char* Name = "Kami";
  static GameObject& Build(GameObject& parent);
};
