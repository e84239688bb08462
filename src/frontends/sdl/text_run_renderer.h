#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "frontends/sdl/text_run_style.h"

class FontLibrary;

// Renders one run of text as a picture in its style: the letters from the font in the fill colour over their
// outline, which is the letters' coverage grown by the outline width (CoverageDilation) in the outline colour.
class TextRunRenderer {
 public:
  // The run (ARGB8888, straight alpha; the caller owns it), or nullptr when the font cannot render it. Leases the
  // style's weight from the library while the letters are rendered.
  static SDL_Surface* Render(FontLibrary& fonts, const std::string& text, const TextRunStyle& style);
  // The letters as the font renders them (white, coverage in alpha) turned into the run: coloured, and laid over
  // their outline when the style has one (the result is then `outlinePixels` larger on every side). Takes `letters`.
  static SDL_Surface* Finish(SDL_Surface* letters, const TextRunStyle& style);
  // The same with the outline's coverage made already: (letters' size + 2 outlinePixels), letters at the centre.
  static SDL_Surface* Compose(SDL_Surface* letters, const std::vector<std::uint8_t>& outline, const TextRunStyle& style);
  // The letters' coverage grown into their outline, as Compose wants it.
  static void OutlineOf(SDL_Surface* letters, int outlinePixels, std::vector<std::uint8_t>& outline);
};
