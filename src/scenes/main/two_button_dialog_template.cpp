/*
 * Frames the window under the parent, places its body, then adds two equal buttons mirrored about
 * the panel's bottom centre.
 */
#include "scenes/main/two_button_dialog_template.h"

#include "platform/game_object.h"
#include "scenes/main/dialog_window.h"
#include "scenes/ui_builder.h"

GameObject& TwoButtonDialogTemplate::Build(GameObject& parent) {
  constexpr Vec2 kPanel{600, 480};
  constexpr Vec2 kButton{240, 100};
  GameObject& window = DialogWindow::BuildFrame(parent, Name, kPanel);
  GameObject& panel = *window.FindChild("Panel");
  DialogWindow::PlaceBody(panel, kPanel, 50);
  // Offsets of 135 to each side put the centres 270 apart, leaving a 30-unit gap between the
  // 240-wide buttons.
  UiBuilder::CaptionButton(panel, "YesButton", "はい", "ui_button_primary", {0.5f, 0.0f}, kButton, {-135, 85});
  UiBuilder::CaptionButton(panel, "NoButton", "いいえ", "ui_button_secondary", {0.5f, 0.0f}, kButton, {135, 85},
                           Color::FromHex(0x3E2417));
  return window;
}
