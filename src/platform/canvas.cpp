/*
 * Ranks sorting layers and decides visibility by climbing from an object through its parents.
 */
#include "platform/canvas.h"

#include "platform/game_object.h"

int Canvas::LayerRank(const std::string& layer) {
  if (layer == "Behind") return 0;
  if (layer == "Forward") return 2;
  return 1;
}

bool Canvas::Drawn(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    for (const auto& c : o->components()) {
      // A canvas being destroyed no longer hides its subtree.
      if (c->drawRole() == DrawRole::Canvas && !c->IsDestroyed() && !c->enabled()) return false;
    }
  }
  return true;
}
