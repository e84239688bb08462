#pragma once
#include <initializer_list>

#include "platform/vec2.h"

class DialogBase;
class GameObject;
struct MainBuildContext;

// What every dialog template shares: a full-screen dimmed backdrop that takes every touch meant for the screen
// below, a rounded panel ("Panel") in the middle with the body text ("Panel/Text"), and the animator and motion
// that pop the panel open and shrink it away. The templates add their buttons; a panel builder adds the dialog's
// own component to a copy and hands both to Attach.
class DialogWindow {
 public:
  // How a dialog's close ends: plain dialogs are hidden, the queued announcements also show the next one.
  enum class CloseEnd { Inactivate, NextQueue };

  static constexpr float BodyFontSize = 36.0f;

  static GameObject& BuildFrame(GameObject& parent, const char* name, Vec2 panelSize);
  // The body text box of a panel of `panelSize`, above a row of buttons.
  static void PlaceBody(GameObject& panel, Vec2 panelSize, float topInset);
  // Fills the dialog's fields from the copy (buttons in the order given), sets the motion's lengths from the
  // designer values and ties the end of its close to `end`. The copy starts hidden.
  static void Attach(const MainBuildContext& context, GameObject& window, DialogBase& dialog,
                     std::initializer_list<const char*> buttonPaths, CloseEnd end);
};
