#pragma once
#include <string>

#include "platform/color.h"
#include "platform/vec2.h"

// How one picture is drawn until real artwork exists: a colour emoji (optionally on a backdrop shape), a procedural
// shape, or an image file. Sizes are in logical screen units; colours are already resolved from the palette.
enum class SpriteArtKind { Emoji, Shape, Image };

// Procedural shapes. Each fills its whole box; `cornerRadius` rounds the corners where the shape has corners.
enum class ShapeKind {
  Panel,   // rounded rectangle with an optional border and a soft inner rim
  Mat,     // woven selling mat: rounded rectangle with stripes in `accent`
  Button,  // rounded rectangle with a darker lip (`accent`) along the bottom and a highlight on top
  Gauge,   // pill-shaped bar
  Badge,   // circle
  Arrow,   // a triangle pointing right (rotate the command to point elsewhere)
};

enum class BackdropShape { None, Circle, RoundedSquare };

// Where the small second emoji sits: a corner badge, or on top like a hat or a hair bow.
enum class AccessoryPlace { BottomRight, BottomLeft, TopRight, TopLeft, Top };

struct SpriteArt {
  std::string name;
  SpriteArtKind kind = SpriteArtKind::Shape;
  Vec2 naturalSize{100.0f, 100.0f};

  // Emoji
  std::string emoji;          // one emoji cluster, UTF-8
  float emojiScale = 1.0f;    // share of the box the emoji's height fills
  BackdropShape backdrop = BackdropShape::None;
  std::string accessory;      // optional second emoji, small, at `accessoryPlace` (tells people and goods apart)
  AccessoryPlace accessoryPlace = AccessoryPlace::BottomRight;
  float accessoryScale = 0.42f;  // share of the box's shorter side the accessory fills

  // Shape, and the backdrop of an emoji
  ShapeKind shape = ShapeKind::Panel;
  Color fill = Color::White();
  Color border = Color::Clear();
  float borderWidth = 0.0f;
  Color ground = Color::Clear();  // a band along the bottom of a backdrop: the street a landmark stands on
  Color rim = Color::Clear();  // a second ring just inside the border (a coin's or medal's inner edge)
  float rimWidth = 0.0f;
  float cornerRadius = 0.0f;
  Color accent = Color::Clear();

  // Image: an absolute path, resolved against the catalogue file's folder
  std::string imagePath;
};
