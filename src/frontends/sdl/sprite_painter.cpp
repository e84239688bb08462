#include "frontends/sdl/sprite_painter.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "frontends/sdl/emoji_cache.h"
#include "frontends/sdl/quad_blitter.h"
#include "frontends/sdl/shape_prefetch.h"
#include "frontends/sdl/sprite_box.h"
#include "frontends/sdl/shape_rasterizer.h"
#include "frontends/sdl/text_run_style.h"
#include "platform/log.h"
#include "platform/sprite_catalogue.h"

namespace {

constexpr int kWhiteSize = 64;
constexpr float kPi = 3.14159265f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SpritePainter::SpritePainter(SDL_Renderer* renderer, const SpriteCatalogue& catalogue, EmojiCache& emoji,
                             QuadBlitter& blitter)
    : renderer_(renderer), catalogue_(catalogue), emoji_(emoji), blitter_(blitter) {
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWhiteSize, kWhiteSize);
  if (white_ != nullptr) {
    std::vector<std::uint32_t> white(kWhiteSize * kWhiteSize, 0xffffffffu);
    SDL_UpdateTexture(white_, nullptr, white.data(), kWhiteSize * 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
}

SpritePainter::~SpritePainter() {
  if (white_ != nullptr) SDL_DestroyTexture(white_);
  for (auto& [path, layer] : images_) {
    if (layer.texture != nullptr) SDL_DestroyTexture(layer.texture);
  }
}

int SpritePainter::QuantizeSize(float pixels) {
  const int size = std::max(1, static_cast<int>(std::ceil(pixels)));
  if (size <= 32) return size;
  int step = 1;
  while (step * 32 < size) step *= 2;  // step ≈ size / 16 to size / 32
  return (size + step - 1) / step * step;
}

SpritePainter::ShapeSize SpritePainter::ShapeSizeFor(float pixelWidth, float pixelHeight, float unitsToPixels) {
  // A shape shown at whole pixels (laid out, not animating) gets a texture of exactly that size, which the
  // renderer copies without resampling; sizes in between are what tweens pass through, and share a size step.
  const auto exact = [](float v) { return std::fabs(v - std::round(v)) < 0.01f && v >= 1.0f; };
  const bool whole = exact(pixelWidth) && exact(pixelHeight);
  ShapeSize size;
  size.width = whole ? static_cast<int>(std::lround(pixelWidth)) : QuantizeSize(pixelWidth);
  size.height = whole ? static_cast<int>(std::lround(pixelHeight)) : QuantizeSize(pixelHeight);
  if (size.width > 8192 || size.height > 8192) return size;
  // Radii and borders keep their shown thickness when the texture is a step larger than the quad.
  const float stretch = std::min(static_cast<float>(size.width) / std::max(pixelWidth, 1.0f),
                                 static_cast<float>(size.height) / std::max(pixelHeight, 1.0f));
  size.unitsToPixels = unitsToPixels * stretch;
  size.valid = true;
  return size;
}

SpritePainter::Layer SpritePainter::ShapeTexture(const SpriteArt& art, float pixelWidth, float pixelHeight,
                                                 float unitsToPixels, std::uint32_t tint) {
  const ShapeSize size = ShapeSizeFor(pixelWidth, pixelHeight, unitsToPixels);
  if (!size.valid) return {};
  const int w = size.width;
  const int h = size.height;
  const std::uint64_t key =
      TextureCache::Hash(art.name, (static_cast<std::uint64_t>(tint & 0xFFFFFFu) << 40) |
                                       (static_cast<std::uint64_t>(w) << 20) | static_cast<std::uint64_t>(h));
  if (TextureCache::Entry* hit = shapes_.Find(key, art.name)) return {hit->texture, hit->width, hit->height};
  if (prefetch_ == nullptr || !prefetch_->Take(art.name, w, h, size.unitsToPixels, tint, pixels_)) {
    ShapeRasterizer::Paint(art, w, h, size.unitsToPixels, pixels_);
    ShapeRasterizer::Tint(pixels_, tint);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (texture != nullptr) {
    SDL_UpdateTexture(texture, nullptr, pixels_.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  const TextureCache::Entry& entry = shapes_.Insert(key, art.name, texture);
  return {entry.texture, entry.width, entry.height};
}

SpritePainter::Layer SpritePainter::ImageTexture(const SpriteArt& art) {
  if (const auto found = images_.find(art.imagePath); found != images_.end()) return found->second;
  Layer layer;
  layer.texture = IMG_LoadTexture(renderer_, art.imagePath.c_str());
  if (layer.texture == nullptr) {
    Log::Warning("sprites: cannot load picture '" + art.name + "' from " + art.imagePath + ": " + IMG_GetError());
  } else {
    SDL_QueryTexture(layer.texture, nullptr, nullptr, &layer.width, &layer.height);
    SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeLinear);
  }
  images_.emplace(art.imagePath, layer);
  return layer;
}

void SpritePainter::DrawBox(const DrawCommand& command, const Letterbox& letterbox) {
    const bool whole = command.fillMethod == FillMethod::None || command.fillAmount >= 1.0f;
  if (whole && std::fabs(command.rotationDegrees) <= 0.001f) {
    // A plain rectangle is a fill: stretching the white texture over it costs the software renderer a scaled,
    // filtered blit (and a scratch surface) for the same pixels.
    const PlacedQuad quad = CommandPlacement(command, letterbox).Place({0, 0, command.rect.width, command.rect.height});
    if (quad.width >= 1.0f && quad.height >= 1.0f) {
      if (command.color.a <= 0.0f) return;
      const bool opaque = command.color.a >= 1.0f;
      if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, Channel(command.color.r), Channel(command.color.g), Channel(command.color.b),
                             Channel(command.color.a));
      const SDL_FRect area{quad.x, quad.y, quad.width, quad.height};
      if (opaque && blitter_.Software()) {
        FillInAlignedPieces(area);
      } else {
        SDL_RenderFillRectF(renderer_, &area);
      }
      if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      return;
    }
  }
  DrawLayer({white_, kWhiteSize, kWhiteSize}, {0, 0, command.rect.width, command.rect.height}, command, letterbox,
            command.color);
}

void SpritePainter::FillInAlignedPieces(const SDL_FRect& area) {
  // SDL's software fill takes its fast path only for runs that start on a 16-byte boundary and are a multiple of
  // 16 pixels long; anything else is filled pixel by pixel, ten times slower. So the middle of the box goes as one
  // such run and the few columns either side as their own thin boxes. The pixels are the ones the renderer itself
  // would fill for the float rectangle (its corners truncated).
  const int x0 = static_cast<int>(area.x);
  const int y0 = static_cast<int>(area.y);
  const int width = std::max(static_cast<int>(area.w), 1);
  const int height = std::max(static_cast<int>(area.h), 1);
  constexpr int kAlign = 4;    // pixels in 16 bytes
  constexpr int kLength = 16;  // pixels per fast step
  const int coreStart = std::min(x0 + width, (x0 + kAlign - 1) / kAlign * kAlign);
  const int coreLength = std::max(0, x0 + width - coreStart) / kLength * kLength;
  const SDL_Rect pieces[3] = {{x0, y0, coreStart - x0, height},
                              {coreStart, y0, coreLength, height},
                              {coreStart + coreLength, y0, x0 + width - coreStart - coreLength, height}};
  for (const SDL_Rect& piece : pieces) {
    if (piece.w > 0) SDL_RenderFillRect(renderer_, &piece);
  }
}

void SpritePainter::DrawSprite(const DrawCommand& command, const Letterbox& letterbox) {
  if (command.color.a <= 0.0f || command.rect.width <= 0.0f || command.rect.height <= 0.0f) return;
  const SpriteArt& art = catalogue_.Resolve(command.sprite);
  const float scale = letterbox.Scale();
  // Shapes are painted in their tint; only the alpha is left to the copy.
  const Color alphaOnly = Color::White().WithAlpha(command.color.a);
  Rect box{0, 0, command.rect.width, command.rect.height};
  if (command.preserveAspect && art.kind != SpriteArtKind::Shape && art.naturalSize.y > 0.0f) {
    box = SpriteBox::FitAspect(box, art.naturalSize.x / art.naturalSize.y);
  }
  switch (art.kind) {
    case SpriteArtKind::Shape: {
      const Layer layer =
          ShapeTexture(art, box.width * scale, box.height * scale, scale, TextRunStyle::Rgb(command.color));
      DrawLayer(layer, box, command, letterbox, alphaOnly);
      return;
    }
    case SpriteArtKind::Image: {
      const Layer layer = ImageTexture(art);
      if (layer.texture != nullptr) {
        DrawLayer(layer, box, command, letterbox, command.color);
      } else {
        DrawLayer({white_, kWhiteSize, kWhiteSize}, box, command, letterbox, command.color * Color::FromHex(0xcccccc));
      }
      return;
    }
    case SpriteArtKind::Emoji: {
      if (art.backdrop != BackdropShape::None) {
        // Backdrops scale with the picture, so their rounding is given in the picture's own units.
        const float artScale = std::min(box.width / art.naturalSize.x, box.height / art.naturalSize.y);
        const Layer backdrop = ShapeTexture(art, box.width * scale, box.height * scale, scale * artScale,
                                            TextRunStyle::Rgb(command.color));
        DrawLayer(backdrop, box, command, letterbox, alphaOnly);
      }
      const TextureCache::Entry* entry = emoji_.Get(art.emoji);
      if (entry == nullptr) return;
      const float h = box.height * art.emojiScale;
      const Rect target{box.x + (box.width - box.width * art.emojiScale) * 0.5f,
                        box.y + (box.height - h) * 0.5f, box.width * art.emojiScale, h};
      const Rect glyph =
          SpriteBox::FitAspect(target, static_cast<float>(entry->width) / static_cast<float>(entry->height));
      // The tint applies as to any picture: white keeps the emoji's colours, grey darkens a locked item.
      DrawLayer({entry->texture, entry->width, entry->height}, glyph, command, letterbox, command.color);
      if (!art.accessory.empty()) {
        if (const TextureCache::Entry* extra = emoji_.Get(art.accessory)) {
          const Rect place = SpriteBox::Accessory(box, art.accessoryPlace, art.accessoryScale);
          const float aspect = static_cast<float>(extra->width) / static_cast<float>(extra->height);
          DrawLayer({extra->texture, extra->width, extra->height}, SpriteBox::FitAspect(place, aspect), command,
                    letterbox, command.color);
        }
      }
      return;
    }
  }
}

void SpritePainter::DrawLayer(const Layer& layer, Rect piece, const DrawCommand& command, const Letterbox& letterbox,
                              Color tint) {
  if (layer.texture == nullptr || piece.width <= 0.0f || piece.height <= 0.0f) return;
  const float amount = std::clamp(command.fillAmount, 0.0f, 1.0f);
  const CommandPlacement placement(command, letterbox);
  if (command.fillMethod == FillMethod::None || amount >= 1.0f) {
    blitter_.Draw(layer.texture, nullptr, placement.Place(piece), tint);
    return;
  }
  if (amount <= 0.0f) return;
  if (command.fillMethod == FillMethod::Radial360) {
    DrawRadial(layer, piece, command, letterbox, tint);
    return;
  }
  // The filled part of the command's box, in the same local units as the piece.
  const Rect& r = command.rect;
  Rect filled{0, 0, r.width, r.height};
  if (command.fillMethod == FillMethod::Horizontal) {
    filled.width = r.width * amount;
    if (command.fillFromEnd) filled.x = r.width - filled.width;
  } else {
    filled.height = r.height * amount;
    if (!command.fillFromEnd) filled.y = r.height - filled.height;  // vertical gauges rise from the bottom
  }
  const float x0 = std::max(piece.x, filled.x);
  const float y0 = std::max(piece.y, filled.y);
  const float x1 = std::min(piece.xMax(), filled.xMax());
  const float y1 = std::min(piece.yMax(), filled.yMax());
  if (x1 <= x0 || y1 <= y0) return;
  const float u0 = (x0 - piece.x) / piece.width;
  const float u1 = (x1 - piece.x) / piece.width;
  const float v0 = (y0 - piece.y) / piece.height;
  const float v1 = (y1 - piece.y) / piece.height;
  SDL_Rect source{static_cast<int>(std::lround(u0 * static_cast<float>(layer.width))),
                  static_cast<int>(std::lround(v0 * static_cast<float>(layer.height))), 0, 0};
  source.w = std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(layer.width))) - source.x);
  source.h = std::max(1, static_cast<int>(std::lround(v1 * static_cast<float>(layer.height))) - source.y);
  blitter_.Draw(layer.texture, &source, placement.Place({x0, y0, x1 - x0, y1 - y0}), tint);
}

void SpritePainter::DrawRadial(const Layer& layer, Rect piece, const DrawCommand& command, const Letterbox& letterbox,
                               Color tint) {
  // A fan from the centre, starting at twelve o'clock, clockwise (counter-clockwise from the end).
  const float amount = std::clamp(command.fillAmount, 0.0f, 1.0f);
  const float direction = command.fillFromEnd ? -1.0f : 1.0f;
  const float sweep = amount * 2.0f * kPi;
  angles_.clear();
  for (float a = 0.0f; a < sweep; a += kPi / 36.0f) angles_.push_back(a);
  angles_.push_back(sweep);
  const Vec2 center = piece.center();
  const float halfW = piece.width * 0.5f;
  const float halfH = piece.height * 0.5f;
  // Corners as their own steps, so the fan never cuts a corner off.
  for (const Vec2 corner : {Vec2{halfW, -halfH}, Vec2{halfW, halfH}, Vec2{-halfW, halfH}, Vec2{-halfW, -halfH}}) {
    float a = std::atan2(corner.x * direction, -corner.y);  // angle from twelve o'clock in the sweep direction
    if (a < 0.0f) a += 2.0f * kPi;
    if (a < sweep) angles_.push_back(a);
  }
  std::sort(angles_.begin(), angles_.end());

  const CommandPlacement placement(command, letterbox);
  const SDL_Color colour{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  const auto vertexAt = [&](Vec2 local) {
    const Vec2 out = placement.PointToOutput(local);
    SDL_Vertex v;
    v.position = {out.x, out.y};
    v.color = colour;
    v.tex_coord = {(local.x - piece.x) / piece.width, (local.y - piece.y) / piece.height};
    return v;
  };
  fan_.clear();
  const SDL_Vertex middle = vertexAt(center);
  SDL_Vertex previous{};
  for (std::size_t i = 0; i < angles_.size(); ++i) {
    const float a = angles_[i];
    const Vec2 dir{std::sin(a) * direction, -std::cos(a)};
    // Where the ray from the centre leaves the piece.
    const float tx = std::fabs(dir.x) > 1e-6f ? halfW / std::fabs(dir.x) : 1e9f;
    const float ty = std::fabs(dir.y) > 1e-6f ? halfH / std::fabs(dir.y) : 1e9f;
    const SDL_Vertex edge = vertexAt(center + dir * std::min(tx, ty));
    if (i > 0) {
      fan_.push_back(middle);
      fan_.push_back(previous);
      fan_.push_back(edge);
    }
    previous = edge;
  }
  SDL_SetTextureColorMod(layer.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(layer.texture, 255);
  SDL_RenderGeometry(renderer_, layer.texture, fan_.data(), static_cast<int>(fan_.size()), nullptr, 0);
}
