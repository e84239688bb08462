/*
 * Turns a string into a finished ARGB picture in two stages: white letters from the font, then
 * colouring and outlining in plain pixel loops. Render does both under one call; Finish starts
 * from letters already rendered and touches no font, which lets TextRunPrefetch run it as a task
 * without a lease. Finish reads the outline's coverage out of the letters first, because Compose
 * then recolours or frees them. A null surface at either stage simply becomes a null result.
 */
#include "frontends/sdl/text_run_renderer.h"

#include <SDL_ttf.h>

#include "frontends/sdl/coverage_dilation.h"
#include "frontends/sdl/font_library.h"

namespace {

// Surfaces from the font are ARGB8888 already; anything else is converted so the loops below can read it as such.
SDL_Surface* AsArgb(SDL_Surface* surface) {
  // The input is freed even when the conversion fails, so callers must carry on with the returned
  // pointer alone.
  if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

// The pitch counts bytes and may exceed 4 * width, so the row is located in bytes before the cast
// to pixels.
std::uint32_t* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

// Both tests are needed: an outline alpha of 0.001 becomes byte 0 while its width is still at
// least 1, and such a run gets no margin.
bool Outlined(const TextRunStyle& style) { return style.outlinePixels > 0 && (style.outline >> 24) != 0; }

}  // namespace

SDL_Surface* TextRunRenderer::Render(FontLibrary& fonts, const std::string& text, const TextRunStyle& style) {
  SDL_Surface* letters = nullptr;
  {
    FontLibrary::WeightLease lease = fonts.Lease(style.bold);
    TTF_Font* font = lease.Face(style.pixelSize);
    if (font != nullptr) letters = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  }
  // The outline is grown from the letters alone: the face is free again meanwhile.
  return Finish(letters, style);
}

SDL_Surface* TextRunRenderer::Finish(SDL_Surface* letters, const TextRunStyle& style) {
  letters = AsArgb(letters);
  if (letters == nullptr) return nullptr;
  std::vector<std::uint8_t> outline;
  if (Outlined(style)) OutlineOf(letters, style.outlinePixels, outline);
  return Compose(letters, outline, style);
}

void TextRunRenderer::OutlineOf(SDL_Surface* letters, int outlinePixels, std::vector<std::uint8_t>& outline) {
  // Packed without the surface's row padding, so width serves as the stride below. The letters
  // must be ARGB8888 already, as nothing here converts them.
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(letters->w) * static_cast<std::size_t>(letters->h));
  for (int y = 0; y < letters->h; ++y) {
    const std::uint32_t* row = Row(letters, y);
    std::uint8_t* out = coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(letters->w);
    for (int x = 0; x < letters->w; ++x) out[x] = static_cast<std::uint8_t>(row[x] >> 24);
  }
  CoverageDilation::Dilate(coverage.data(), letters->w, letters->h, letters->w, outlinePixels, outline);
}

SDL_Surface* TextRunRenderer::Compose(SDL_Surface* letters, const std::vector<std::uint8_t>& outline,
                                      const TextRunStyle& style) {
  letters = AsArgb(letters);
  if (letters == nullptr) return nullptr;
  const std::uint32_t fill = style.fill & 0xFFFFFFu;
  const int inset = style.outlinePixels;
  const int width = letters->w + 2 * inset;
  const int height = letters->h + 2 * inset;
  // Covers the empty outline Finish passes for a plain style and any outline of another size,
  // which would be read out of bounds below. The letters are recoloured in place, keep their alpha
  // and come back without the inset.
  if (!Outlined(style) || outline.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    for (int y = 0; y < letters->h; ++y) {
      std::uint32_t* row = Row(letters, y);
      for (int x = 0; x < letters->w; ++x) row[x] = (row[x] & 0xFF000000u) | fill;
    }
    return letters;
  }
  SDL_Surface* run = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (run == nullptr) {
    SDL_FreeSurface(letters);
    return nullptr;
  }
  // Straight-alpha "over": the letters on top of the outline, each in its own colour, in whole numbers.
  const std::uint32_t fr = (fill >> 16) & 0xFF;
  const std::uint32_t fg = (fill >> 8) & 0xFF;
  const std::uint32_t fb = fill & 0xFF;
  const std::uint32_t oa = style.outline >> 24;
  const std::uint32_t orr = (style.outline >> 16) & 0xFF;
  const std::uint32_t og = (style.outline >> 8) & 0xFF;
  const std::uint32_t ob = style.outline & 0xFF;
  const std::uint32_t outlineRgb = style.outline & 0xFFFFFFu;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = Row(run, y);
    const std::uint8_t* cover = outline.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const int ly = y - inset;
    const std::uint32_t* letterRow = ly >= 0 && ly < letters->h ? Row(letters, ly) : nullptr;
    for (int x = 0; x < width; ++x) {
      const int lx = x - inset;
      const std::uint32_t af = letterRow != nullptr && lx >= 0 && lx < letters->w ? letterRow[lx] >> 24 : 0u;
      const std::uint32_t ao = (cover[x] * oa + 127) / 255;
      // Opaque letters hide the outline, and without outline the letters stand alone. Where both
      // are absent the pixel is fully zero rather than a transparent fill colour.
      if (af == 255 || ao == 0) {
        out[x] = af == 0 ? 0u : (af << 24) | fill;
        continue;
      }
      if (af == 0) {
        out[x] = (ao << 24) | outlineRgb;
        continue;
      }
      // Example: af = 128 and ao = 128 give under = 16256, over = 32640 and total = 48896, so
      // alpha is 192; a fill channel of 255 over an outline channel of 0 mixes to 170. Here af is
      // at least 1, so total is never zero, and the products fit in 32 bits.
      const std::uint32_t under = ao * (255 - af);  // outline weight, in 255ths of 255ths
      const std::uint32_t over = af * 255;
      const std::uint32_t total = over + under;  // the alpha, in 255ths of 255ths
      const auto mix = [&](std::uint32_t f, std::uint32_t o) { return (f * over + o * under + total / 2) / total; };
      out[x] = (((total + 127) / 255) << 24) | (mix(fr, orr) << 16) | (mix(fg, og) << 8) | mix(fb, ob);
    }
  }
  SDL_FreeSurface(letters);
  return run;
}
