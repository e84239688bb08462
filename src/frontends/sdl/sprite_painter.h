#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "frontends/sdl/letterbox.h"
#include "frontends/sdl/texture_cache.h"
#include "platform/draw_list.h"
#include "platform/sprite_art.h"

class EmojiCache;
class QuadBlitter;
class ShapePrefetch;
class SpriteCatalogue;

// Draws sprite and box commands: procedural shapes rasterised at their shown pixel size (cached per size step),
// emoji on their backdrops, PNG pictures, and gauges cut by fill method and amount.
class SpritePainter {
 public:
  SpritePainter(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, EmojiCache& emoji, QuadBlitter& blitter);
  ~SpritePainter();
  SpritePainter(const SpritePainter&) = delete;
  SpritePainter& operator=(const SpritePainter&) = delete;

  void DrawSprite(const DrawCommand& command, const Letterbox& letterbox);
  void DrawBox(const DrawCommand& command, const Letterbox& letterbox);
  void BeginFrame(std::uint64_t frame) { shapes_.BeginFrame(frame); }
  std::size_t CachedShapes() const { return shapes_.Size(); }

  // Shape textures are made in size steps of about 6 %, so a tween's growing scale reuses a few textures.
  static int QuantizeSize(float pixels);

  // The texture size and paint scale of a shape shown at this many output pixels.
  struct ShapeSize {
    int width = 0;
    int height = 0;
    float unitsToPixels = 0.0f;
    bool valid = false;
  };
  static ShapeSize ShapeSizeFor(float pixelWidth, float pixelHeight, float unitsToPixels);

  // Shapes painted ahead are taken from here; nullptr stops that. The prefetch must outlive its use.
  void UsePrefetch(ShapePrefetch* prefetch) { prefetch_ = prefetch; }

 private:
  struct Layer {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  // The shape at its shown size in the colour it is tinted (0xRRGGBB).
  Layer ShapeTexture(const SpriteArt& art, float pixelWidth, float pixelHeight, float unitsToPixels,
                     std::uint32_t tint);
  Layer ImageTexture(const SpriteArt& art);
  // One layer at `piece` (local logical units), cut by the command's fill.
  void DrawLayer(const Layer& layer, Rect piece, const DrawCommand& command, const Letterbox& letterbox, Color tint);
  // An opaque box for the software renderer, in pieces it fills fast.
  void FillInAlignedPieces(const SDL_FRect& area);
  void DrawRadial(const Layer& layer, Rect piece, const DrawCommand& command, const Letterbox& letterbox, Color tint);

  SDL_Renderer* renderer_;
  const SpriteCatalogue& catalogue_;
  EmojiCache& emoji_;
  QuadBlitter& blitter_;
  ShapePrefetch* prefetch_ = nullptr;
  TextureCache shapes_;
  std::map<std::string, Layer, std::less<>> images_;
  SDL_Texture* white_ = nullptr;
  std::vector<std::uint32_t> pixels_;
  std::vector<SDL_Vertex> fan_;
  std::vector<float> angles_;
};
