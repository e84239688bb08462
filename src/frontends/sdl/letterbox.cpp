/*
 * Computes one scale and offset that map logical points to output pixels, then uses them to place
 * the pieces of a draw command. Letterbox::Fit makes the mapping. CommandPlacement mirrors a piece
 * inside the command's box first and maps it after that. Place leaves the rotation to whoever
 * draws the quad, while PointToOutput and OutputBounds work the rotation out themselves.
 */
#include "frontends/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

Letterbox Letterbox::Fit(Vec2 logicalSize, int outputWidth, int outputHeight) {
  Letterbox box;
  box.logical_ = logicalSize;
  // With an empty size the scale stays 1, so ToLogical never divides by zero.
  if (logicalSize.x <= 0.0f || logicalSize.y <= 0.0f || outputWidth <= 0 || outputHeight <= 0) return box;
  const float w = static_cast<float>(outputWidth);
  const float h = static_cast<float>(outputHeight);
  box.scale_ = std::min(w / logicalSize.x, h / logicalSize.y);
  // A 720x1280 screen in a 1000x1280 output gets scale min(1.39, 1) = 1 and a left bar of (1000 -
  // 720) / 2 = 140. Rounding down starts the picture on a whole pixel.
  box.offset_ = {std::floor((w - logicalSize.x * box.scale_) * 0.5f), std::floor((h - logicalSize.y * box.scale_) * 0.5f)};
  return box;
}

PlacedQuad CommandPlacement::Place(Rect piece) const {
  const Rect& r = command_.rect;
  float localX = piece.x;
  float localY = piece.y;
  // In a box 100 wide, a piece at 10 that is 30 wide moves to 100 - 10 - 30 = 60.
  if (command_.flipX) localX = r.width - piece.x - piece.width;
  if (command_.flipY) localY = r.height - piece.y - piece.height;
  const Vec2 topLeft = box_.ToOutput({r.x + localX, r.y + localY});
  PlacedQuad q;
  q.x = topLeft.x;
  q.y = topLeft.y;
  q.width = piece.width * box_.Scale();
  q.height = piece.height * box_.Scale();
  q.angle = command_.rotationDegrees;
  const Vec2 pivot = box_.ToOutput(command_.pivot);
  // The pivot is stored relative to the quad's corner, the form SDL's rotated copy takes.
  q.centerX = pivot.x - q.x;
  q.centerY = pivot.y - q.y;
  q.flipX = command_.flipX;
  q.flipY = command_.flipY;
  return q;
}

Vec2 CommandPlacement::PointToOutput(Vec2 local) const {
  const Rect& r = command_.rect;
  if (command_.flipX) local.x = r.width - local.x;
  if (command_.flipY) local.y = r.height - local.y;
  Vec2 p{r.x + local.x, r.y + local.y};
  if (command_.rotationDegrees != 0.0f) {
    const float radians = command_.rotationDegrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Rotation happens in logical units; the scale is uniform, so the angle is the same in pixels.
    const Vec2 d = p - command_.pivot;
    // Clockwise on a y-down screen.
    p = command_.pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
  }
  return box_.ToOutput(p);
}

Rect CommandPlacement::OutputBounds(Rect piece) const {
  const Vec2 corners[4] = {PointToOutput({piece.x, piece.y}), PointToOutput({piece.xMax(), piece.y}),
                           PointToOutput({piece.x, piece.yMax()}), PointToOutput({piece.xMax(), piece.yMax()})};
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}
