/*
 * Translates a draw command, in float colours and unscaled sizes, into the whole-number style that
 * runs are rendered with and compared by. The alpha of the text colour is left out, so commands
 * differing only in it give equal styles.
 */
#include "frontends/sdl/text_run_style.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamping first keeps a channel within its 8 bits; 0.5 gives 128.
std::uint32_t Channel(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::uint32_t TextRunStyle::Rgb(Color c) { return (Channel(c.r) << 16) | (Channel(c.g) << 8) | Channel(c.b); }

std::uint32_t TextRunStyle::Argb(Color c) { return (Channel(c.a) << 24) | Rgb(c); }

int TextRunStyle::PixelSizeOf(const DrawCommand& command, float scale) {
  return static_cast<int>(std::lround(command.fontSize * scale));
}

TextRunStyle TextRunStyle::Of(const DrawCommand& command, float scale) {
  TextRunStyle style;
  style.pixelSize = PixelSizeOf(command, scale);
  style.bold = command.bold;
  const bool outlined = command.outlineColor.a > 0.0f && command.outlineWidth > 0.0f;
  // A visible outline never rounds away: 0.3 pixels still becomes 1.
  style.outlinePixels = outlined ? std::clamp(static_cast<int>(std::lround(command.outlineWidth * scale)), 1, 255) : 0;
  style.fill = Rgb(command.color);
  // The outline keeps its own alpha relative to the letters; the text's alpha applies to both when drawn.
  style.outline = style.outlinePixels > 0 ? Argb(command.outlineColor) : 0u;
  return style;
}
