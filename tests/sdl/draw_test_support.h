/*
 * Builds draw commands with only the fields a test sets, and compares two surfaces by format, size
 * and pixel bytes.
 */
#pragma once
#include <SDL.h>

#include <cstring>

#include "platform/draw_list.h"

// Draw commands and pixel comparisons shared by the renderer's tests.
namespace draw_test {

inline DrawCommand Sprite(const char* name, Rect rect) {
  DrawCommand c;
  c.kind = DrawKind::Sprite;
  c.sprite = name;
  c.rect = rect;
  // The pivot is the middle of the rect, so {0, 0, 100, 100} turns about (50, 50).
  c.pivot = rect.center();
  return c;
}

inline DrawCommand TextCommand(const char* text, Rect rect, float size, Color color) {
  DrawCommand c;
  c.kind = DrawKind::Text;
  c.text = text;
  c.rect = rect;
  c.fontSize = size;
  c.color = color;
  return c;
}

inline bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y) {
    // Rows are compared one by one because pitch can include padding after the last pixel, and
    // those bytes need not match.
    const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * a->format->BytesPerPixel) != 0) return false;
  }
  return true;
}

}  // namespace draw_test
