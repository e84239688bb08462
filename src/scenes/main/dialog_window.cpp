/*
 * Works in two stages. BuildFrame and PlaceBody make the parts of a dialog template; Attach later
 * connects a copy of it to its dialog component. From then on the end of the closing motion calls
 * back into the dialog, which either moves on to the next in its queue or just goes inactive. The
 * stages meet through object names such as "Panel/Text", so those must stay the same on both
 * sides.
 */
#include "scenes/main/dialog_window.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "goals/dialog_base.h"
#include "platform/animator.h"
#include "platform/bindings.h"
#include "platform/button.h"
#include "platform/canvas_group.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "presentation/dialog_motion.h"
#include "scenes/game_content.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);

// Names both the window and the path in the error, which is why callers rename a copy before
// attaching it.
GameObject& Required(GameObject& window, const char* path) {
  GameObject* found = window.Find(path);
  if (found == nullptr) {
    throw std::logic_error("the dialog \"" + window.name() + "\" has no \"" + path + "\" for its wiring");
  }
  return *found;
}

template <class T>
T& RequiredComponent(GameObject& object) {
  T* found = object.GetComponent<T>();
  if (found == nullptr) throw std::logic_error("the dialog part \"" + object.name() + "\" lacks a component it needs");
  return *found;
}

}  // namespace

GameObject& DialogWindow::BuildFrame(GameObject& parent, const char* name, Vec2 panelSize) {
  GameObject& window = parent.CreateChild(name);
  window.StretchToParent();
  // The dimmed backdrop is a touch target: a modal window lets nothing below it take a press.
  window.AddComponent<Image>().sprite = "ui_dim";
  window.AddComponent<CanvasGroup>();
  auto& animator = window.AddComponent<Animator>();
  GameObject& panel = UiBuilder::Picture(window, "Panel", "ui_dialog", {0.5f, 0.5f}, panelSize);
  // Added after the animator, the panel and the canvas group, because it takes pointers to all
  // three.
  auto& motion = window.AddComponent<DialogMotion>();
  motion.animator = &animator;
  motion.window = &panel;
  motion.group = window.GetComponent<CanvasGroup>();
  return window;
}

// Fills the space between the top inset and the buttons. For a panel of 600 by 500 with an inset
// of 100, the text is 540 wide and 500 - 100 - 150 = 250 high, its centre 225 below the top. The
// panel must be higher than the inset plus 150, or no height is left.
void DialogWindow::PlaceBody(GameObject& panel, Vec2 panelSize, float topInset) {
  // The buttons take the bottom 150 of the panel.
  constexpr float kButtonBand = 150.0f;
  constexpr float kSideInset = 30.0f;
  const float height = panelSize.y - topInset - kButtonBand;
  Text& body = UiBuilder::Label(panel, "Text", "", BodyFontSize, kInk, {0.5f, 1.0f},
                                {panelSize.x - 2 * kSideInset, height}, {0, -topInset - height / 2});
  body.lineSpacing = 1.15f;
}

// Call it once per window: a second call would append the buttons again and subscribe a second
// handler to the closing motion. The buttons are stored in the order of the paths, which callers
// may rely on.
void DialogWindow::Attach(const MainBuildContext& context, GameObject& window, DialogBase& dialog,
                          std::initializer_list<const char*> buttonPaths, CloseEnd end) {
  for (const char* path : buttonPaths) dialog.buttons.push_back(Required(window, path).GetComponent<Button>());
  dialog.dialogText = Required(window, "Panel/Text").GetComponent<Text>();
  dialog.animator = window.GetComponent<Animator>();
  auto& motion = RequiredComponent<DialogMotion>(window);
  // The durations come from the content values at wiring time, so dialogs attached here open and
  // close at the same pace.
  motion.openSeconds = context.content.values.dialogs.openSeconds;
  motion.closeSeconds = context.content.values.dialogs.closeSeconds;
  // The handler runs when the closing motion has ended, so the window is not switched off halfway
  // through it. It holds the dialog by reference, and the dialog must outlive the subscription.
  if (end == CloseEnd::NextQueue) {
    context.bindings.Add(motion.onCloseEnd.Subscribe([&dialog] { dialog.NextQueue(); }));
  } else {
    context.bindings.Add(motion.onCloseEnd.Subscribe([&dialog] { dialog.Inactivate(); }));
  }
  window.SetActive(false);
}
