/*
 * Wraps a caption button in the debug row's look and returns its object, the thing a template is
 * copied from.
 */
#include "scenes/main/debug_button_template.h"

#include "platform/button.h"
#include "platform/game_object.h"
#include "scenes/ui_builder.h"

GameObject& DebugButtonTemplate::Build(GameObject& parent) {
  const Button& button = UiBuilder::CaptionButton(parent, Name, "", "ui_button_secondary", {0.5f, 0.5f}, Size, {},
                                                  Color::FromHex(0x3B1F4A));
  return button.gameObject();
}
