#pragma once
#include "platform/draw_list.h"
#include "platform/rect.h"
#include "platform/vec2.h"

// Fits the logical portrait screen into the renderer's output pixels: one uniform scale, centred, bars on the long
// side. Output pixels are real pixels (high-DPI aware), so text can be rasterised at its shown size.
class Letterbox {
 public:
  static Letterbox Fit(Vec2 logicalSize, int outputWidth, int outputHeight);

  float Scale() const { return scale_; }
  Vec2 Offset() const { return offset_; }
  Vec2 LogicalSize() const { return logical_; }
  Vec2 ToOutput(Vec2 logicalPoint) const { return offset_ + logicalPoint * scale_; }
  Vec2 ToLogical(Vec2 outputPoint) const { return (outputPoint - offset_) / scale_; }
  // The screen area in output pixels.
  Rect ScreenRect() const { return {offset_.x, offset_.y, logical_.x * scale_, logical_.y * scale_}; }

 private:
  float scale_ = 1.0f;
  Vec2 offset_;
  Vec2 logical_{720.0f, 1280.0f};
};

// Where one piece of a command (a rectangle in the command's own unrotated box, logical units, origin at the box's
// top-left) lands on the output: mirrored inside the box as the command says, then rotated about its pivot.
struct PlacedQuad {
  float x = 0, y = 0, width = 0, height = 0;  // output pixels, before rotation
  float angle = 0;                             // degrees clockwise
  float centerX = 0, centerY = 0;              // rotation centre relative to (x, y)
  bool flipX = false, flipY = false;
};

class CommandPlacement {
 public:
  CommandPlacement(const DrawCommand& command, const Letterbox& letterbox) : command_(command), box_(letterbox) {}

  PlacedQuad Place(Rect piece) const;
  // A point of the box (local logical units) on the output, rotation and mirroring applied.
  Vec2 PointToOutput(Vec2 local) const;
  // The output area a piece of the box covers once rotated: the bounds of its four corners.
  Rect OutputBounds(Rect piece) const;

 private:
  const DrawCommand& command_;
  const Letterbox& box_;
};
