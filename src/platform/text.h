/*
 * Holds a label's text and style as public fields that can be changed directly, and sets its draw
 * role on construction.
 */
#pragma once
#include <string>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/draw_list.h"

// A text label laid out inside its object's rectangle.
class Text : public Component {
 public:
  Text() { SetDrawRole(DrawRole::Text); }
  std::string text;
  float fontSize = 32.0f;
  bool bold = false;
  Color color = Color::Black();
  TextAlignH alignH = TextAlignH::Center;
  TextAlignV alignV = TextAlignV::Middle;
  bool wrap = true;
  float lineSpacing = 1.0f;
  Color outlineColor = Color::Clear();
  float outlineWidth = 0.0f;
  bool raycastTarget = false;

  // Takes the string by value, so a caller can move one in.
  void SetText(std::string value) { text = std::move(value); }
};
