#pragma once
#include "platform/component.h"
#include "platform/subscription.h"

class Button;
class Canvas;

// The blocking panel shown while the device has no network connection. It sits on its own canvas above every
// scene; showing and hiding switch that canvas, so the panel takes every touch while it is up and none otherwise.
// Its one button (a click) looks at the connection again: still offline, nothing happens; connected, the panel
// goes away and, if the advertisement service was never started, AdManager starts it now.
class NoInternetPnlCtrl : public Component {
 public:
  Button* okBtn = nullptr;
  Canvas* layer = nullptr;

  void showPnl();
  void hidePnl();
  bool IsShown() const;

 protected:
  void OnCreate() override;

 private:
  void OnOk();

  Subscription click_;
};
