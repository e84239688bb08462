/*
 * Draws a list into a new memory surface with a temporary software renderer and hands the surface
 * to the caller. Each failure releases what was made before it.
 */
#include "frontends/sdl/screenshot.h"

#include "frontends/sdl/draw_list_renderer.h"
#include "frontends/sdl/font_library.h"

SDL_Surface* Screenshot::Render(const DrawList& list, const SpriteCatalogue& catalogue, FontLibrary& fonts, int width,
                                int height, std::string& error) {
  // Set only if nobody chose a driver, so a caller's choice stands.
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    error = std::string("screenshot: cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
            " surface: " + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    error = std::string("screenshot: no software renderer: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  {
    // The inner scope destroys the drawer while its renderer still exists.
    DrawListRenderer drawer(renderer, catalogue, fonts);
    drawer.Render(list);
    // Presenting flushes drawing that SDL may still have queued, so the surface is complete.
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  return surface;
}
