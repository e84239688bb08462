/*
 * Builds the plain one-button window by adding a body and an OK button to the "Panel" child of the
 * shared frame, which BuildFrame must have made.
 */
#include "scenes/main/one_button_dialog_template.h"

#include "platform/game_object.h"
#include "scenes/main/dialog_window.h"
#include "scenes/ui_builder.h"

GameObject& OneButtonDialogTemplate::Build(GameObject& parent) {
  constexpr Vec2 kPanel{600, 480};
  GameObject& window = DialogWindow::BuildFrame(parent, Name, kPanel);
  GameObject& panel = *window.FindChild("Panel");
  DialogWindow::PlaceBody(panel, kPanel, 50);
  UiBuilder::CaptionButton(panel, "OkButton", "OK", "ui_button_primary", {0.5f, 0.0f}, {280, 100}, {0, 85});
  return window;
}
