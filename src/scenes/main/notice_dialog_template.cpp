/*
 * Builds the news window on the shared DialogWindow frame, adding the ribbon, picture, body and
 * button to the frame's "Panel" child, which must exist because it is dereferenced unchecked.
 */
#include "scenes/main/notice_dialog_template.h"

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/main/dialog_window.h"
#include "scenes/ui_builder.h"

GameObject& NoticeDialogTemplate::Build(GameObject& parent) {
  constexpr Vec2 kPanel{620, 800};
  GameObject& window = DialogWindow::BuildFrame(parent, Name, kPanel);
  GameObject& panel = *window.FindChild("Panel");
  GameObject& ribbon =
      UiBuilder::Decoration(panel, "Title", "ui_dialog_ribbon", {0.5f, 1.0f}, {360, 84}, {0, 0}).gameObject();
  Text& title = UiBuilder::Label(ribbon, "Label", "お知らせ", 40, Color::White(), {0.5f, 0.5f}, {340, 70});
  title.bold = true;
  // The picture reaches from 60 to 180 units below the panel's top, hence 190 for the body where
  // the plain one-button window passes 50.
  UiBuilder::Decoration(panel, "Icon", "ui_dialog_gift", {0.5f, 1.0f}, {120, 120}, {0, -120});
  DialogWindow::PlaceBody(panel, kPanel, 190);
  UiBuilder::CaptionButton(panel, "OkButton", "OK", "ui_button_primary", {0.5f, 0.0f}, {280, 100}, {0, 85});
  return window;
}
