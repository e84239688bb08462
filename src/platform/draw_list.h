#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/rect.h"
#include "platform/vec2.h"

// What one frame shows, in draw order (first drawn first, so later commands lie on top). The scene walk builds it;
// a front end only rasterises it. Coordinates here are screen coordinates of the logical portrait screen
// (ScreenSize wide and high), x to the right and y DOWNWARDS from the top-left corner, so a front end can draw
// them as they stand.
enum class DrawKind : std::uint8_t {
  Sprite,  // a named picture; its art comes from the sprite registry (emoji, procedural shape or PNG)
  Box,     // a plain filled rectangle in `color` (an image without a picture)
  Text,    // a run of UTF-8 text laid out inside `rect`
};

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlignH : std::uint8_t { Left, Center, Right };
enum class TextAlignV : std::uint8_t { Top, Middle, Bottom };

struct DrawCommand {
  DrawKind kind = DrawKind::Box;
  // Screen rectangle after scaling, before rotation (x, y = its top-left corner, y downwards).
  Rect rect;
  // Rotation in degrees, clockwise on screen, about `pivot` (a screen point).
  float rotationDegrees = 0.0f;
  Vec2 pivot;
  bool flipX = false;  // mirrored (negative horizontal scale)
  bool flipY = false;
  // Final colour: the object's tint with every enclosing group's alpha already multiplied in.
  Color color = Color::White();

  // Sprite. The names and texts point into the scene's components (a steady frame copies no strings): a draw
  // list is good for the frame it was built in, until the scene next steps.
  std::string_view sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;  // 0 to 1, for gauges
  bool fillFromEnd = false; // horizontal: from the right; vertical: from the top; radial: counter-clockwise
  bool preserveAspect = false;

  // Text
  std::string_view text;
  float fontSize = 32.0f;
  bool bold = false;
  TextAlignH alignH = TextAlignH::Center;
  TextAlignV alignV = TextAlignV::Middle;
  bool wrap = true;
  float lineSpacing = 1.0f;
  Color outlineColor = Color::Clear();  // alpha 0: no outline
  float outlineWidth = 0.0f;

  // Only the part inside `clip` (screen coordinates) is visible, when `clipped` (scroll views' viewports).
  bool clipped = false;
  Rect clip;

  // Index of the object's node in the frame's walk (for tests and debugging).
  std::uint32_t nodeIndex = 0;
};

struct DrawList {
  Vec2 screenSize{720.0f, 1280.0f};
  Color clearColor = Color::Black();
  std::vector<DrawCommand> commands;
  void Clear() { commands.clear(); }
};
