#pragma once
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/rect.h"
#include "platform/vec2.h"

class LocalAdMediation;

// What the local advertisement stand-in puts on the window, so every path of the advertisements can be played by
// hand: plainly marked sheets drawn over the game. The banner is a strip at the bottom, the medium rectangle a box in
// the middle (both let touches through, as the game's screens are laid out under them); a full-screen
// advertisement covers the whole screen and takes every touch. The interstitial's close control (×, top right)
// appears once its display time has run out; the rewarded video counts down, pays out at its end, and can be
// closed at any moment (before the end: no reward). The stand-in is switched to being closed by hand.
class AdSheetOverlay {
 public:
  static constexpr double FullScreenSeconds = 5.0;
  static constexpr Rect CloseControl{580.0f, 40.0f, 110.0f, 110.0f};

  explicit AdSheetOverlay(LocalAdMediation& ads);

  // Appends the sheets on screen now to the frame's list (after the game's own commands: on top of it).
  void Append(DrawList& list);
  // A pointer event: true when a full-screen sheet takes it (the game must not see it). `pressAt` is the logical
  // point of a press, null for other pointer events.
  bool TakePointer(const Vec2* pressAt);

 private:
  void Box(DrawList& list, Rect rect, Color color);
  void Label(DrawList& list, Rect rect, const std::string& text, float size, Color color);
  bool CanClose() const;

  LocalAdMediation& ads_;
  // The texts of this frame's commands (a draw list points into them until the next Append).
  std::vector<std::string> texts_;
};
