/*
 * Makes one paper piece under the given parent, white and at its sprite's own size, with the Kami
 * component added last.
 */
#include "scenes/main/kami_template.h"

#include "platform/game_object.h"
#include "platform/image.h"
#include "presentation/kami.h"

GameObject& KamiTemplate::Build(GameObject& parent) {
  GameObject& piece = parent.CreateChild("Kami");
  auto& image = piece.AddComponent<Image>();
  image.sprite = "fx_kami_white";
  image.raycastTarget = false;
  image.SetNativeSize();
  piece.AddComponent<Kami>();
  return piece;
}
