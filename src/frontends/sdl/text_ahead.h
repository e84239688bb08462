#pragma once
#include <optional>
#include <string_view>

#include <SDL.h>

#include "frontends/sdl/text_layout.h"
#include "frontends/sdl/text_run_style.h"

// Texts prepared before they are drawn, as the text painter asks for them after its own caches and before it
// measures or renders anything itself. The painter knows only this; whatever prepares the texts (the first frame's
// prefetch) knows nothing of the painter.
class TextAhead {
 public:
  struct Layout {
    TextLayoutResult layout;
    int ascent = 0;  // the face's ascent at the text's size, pixels
  };

  virtual ~TextAhead() = default;
  // The layout of a text prepared with exactly this size, weight, wrapping and width (compared in whole pixels),
  // waiting for it if it is on its way; nullopt when it was not prepared or was taken.
  virtual std::optional<Layout> TakeLayout(std::string_view text, int pixelSize, bool bold, bool wrap,
                                           float maxWidth) = 0;
  // A run rendered in this style (the caller owns it), waiting for it if it is on its way; nullptr when it was not
  // prepared or was taken.
  virtual SDL_Surface* Take(std::string_view text, const TextRunStyle& style) = 0;
};
