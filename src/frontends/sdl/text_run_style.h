#pragma once
#include <cstdint>

#include "platform/color.h"
#include "platform/draw_list.h"

// How one run of text looks once rendered: its size and weight, its fill colour and its outline (width and colour).
// A run is rendered in its final colours, the outline beneath the letters, as one picture (TextRunRenderer): copying
// that picture is the cheapest thing a renderer can do, where tinting white letters on every copy is not (most of all
// for the software renderer). Only the text's overall alpha is left to the copy.
struct TextRunStyle {
  int pixelSize = 0;
  bool bold = false;
  int outlinePixels = 0;         // 0: no outline
  std::uint32_t fill = 0xFFFFFF;  // 0xRRGGBB
  std::uint32_t outline = 0;      // 0xAARRGGBB

  // How a text command's runs are rendered at this output scale, and the pixel size alone.
  static TextRunStyle Of(const DrawCommand& command, float scale);
  static int PixelSizeOf(const DrawCommand& command, float scale);

  static std::uint32_t Rgb(Color c);
  static std::uint32_t Argb(Color c);
  bool operator==(const TextRunStyle&) const = default;
  // Everything but the size and weight, for a cache key.
  std::uint64_t ColourKey() const { return (static_cast<std::uint64_t>(fill) << 32) | outline; }
};
