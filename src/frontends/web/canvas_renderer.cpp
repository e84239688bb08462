#include "frontends/web/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontends/sdl/sprite_box.h"
#include "frontends/sdl/shape_rasterizer.h"
#include "frontends/sdl/text_run_style.h"
#include "frontends/web/canvas_calls.h"
#include "platform/sprite_catalogue.h"

namespace {

// Pictures and layouts not used for this many frames are let go (checked every kSweepFrames).
constexpr std::uint64_t kUnusedFrames = 600;
constexpr std::uint64_t kSweepFrames = 240;

std::uint64_t Hash(std::string_view text, std::uint64_t salt) {
  std::uint64_t h = 1469598103934665603ull ^ (salt * 0x9E3779B97F4A7C15ull);
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// Shapes are painted at the pixel size they are shown when that is whole (laid out, not animating), else in size
// steps of about 6 %, so a tween's growing scale reuses a few pictures: the window's sizes exactly.
int QuantizeSize(float pixels) {
  const int size = std::max(1, static_cast<int>(std::ceil(pixels)));
  if (size <= 32) return size;
  int step = 1;
  while (step * 32 < size) step *= 2;
  return (size + step - 1) / step * step;
}

struct ShapeSize {
  int width = 0;
  int height = 0;
  float unitsToPixels = 0.0f;
  bool valid = false;
};

ShapeSize ShapeSizeFor(float pixelWidth, float pixelHeight, float unitsToPixels) {
  const auto exact = [](float v) { return std::fabs(v - std::round(v)) < 0.01f && v >= 1.0f; };
  const bool whole = exact(pixelWidth) && exact(pixelHeight);
  ShapeSize size;
  size.width = whole ? static_cast<int>(std::lround(pixelWidth)) : QuantizeSize(pixelWidth);
  size.height = whole ? static_cast<int>(std::lround(pixelHeight)) : QuantizeSize(pixelHeight);
  if (size.width > 8192 || size.height > 8192) return size;
  // Radii and borders keep their shown thickness when the picture is a step larger than the quad.
  const float stretch = std::min(static_cast<float>(size.width) / std::max(pixelWidth, 1.0f),
                                 static_cast<float>(size.height) / std::max(pixelHeight, 1.0f));
  size.unitsToPixels = unitsToPixels * stretch;
  size.valid = true;
  return size;
}

int Flip(const PlacedQuad& q) { return (q.flipX ? 1 : 0) | (q.flipY ? 2 : 0); }

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && a.xMax() > b.x && a.y < b.yMax() && a.yMax() > b.y;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whole pixels, edges rounded as the window's clip is.
Rect PixelRect(const Rect& r) {
  const float x0 = std::round(r.x);
  const float y0 = std::round(r.y);
  return {x0, y0, std::max(0.0f, std::round(r.xMax()) - x0), std::max(0.0f, std::round(r.yMax()) - y0)};
}

}  // namespace

std::uint64_t CanvasRenderer::Fingerprint(const DrawList& list, int canvasWidth, int canvasHeight) {
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
  const auto real = [&mix](float v) {
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    mix(bits);
  };
  const auto colour = [&real](const Color& c) {
    real(c.r);
    real(c.g);
    real(c.b);
    real(c.a);
  };
  const auto rect = [&real](const Rect& r) {
    real(r.x);
    real(r.y);
    real(r.width);
    real(r.height);
  };
  const auto text = [&mix](std::string_view t) {
    mix(t.size());
    for (const char c : t) mix(static_cast<unsigned char>(c));
  };
  mix(static_cast<std::uint64_t>(canvasWidth) << 32 | static_cast<std::uint32_t>(canvasHeight));
  real(list.screenSize.x);
  real(list.screenSize.y);
  colour(list.clearColor);
  for (const DrawCommand& c : list.commands) {
    mix(static_cast<std::uint64_t>(c.kind) | static_cast<std::uint64_t>(c.fillMethod) << 8 |
        static_cast<std::uint64_t>(c.alignH) << 16 | static_cast<std::uint64_t>(c.alignV) << 24 |
        static_cast<std::uint64_t>(c.flipX) << 32 | static_cast<std::uint64_t>(c.flipY) << 33 |
        static_cast<std::uint64_t>(c.fillFromEnd) << 34 | static_cast<std::uint64_t>(c.preserveAspect) << 35 |
        static_cast<std::uint64_t>(c.bold) << 36 | static_cast<std::uint64_t>(c.wrap) << 37 |
        static_cast<std::uint64_t>(c.clipped) << 38);
    rect(c.rect);
    real(c.rotationDegrees);
    real(c.pivot.x);
    real(c.pivot.y);
    colour(c.color);
    text(c.sprite);
    real(c.fillAmount);
    text(c.text);
    real(c.fontSize);
    real(c.lineSpacing);
    colour(c.outlineColor);
    real(c.outlineWidth);
    if (c.clipped) rect(c.clip);
  }
  return h;
}

bool CanvasRenderer::Render(const DrawList& list) {
  const int width = yk_canvas_width();
  const int height = yk_canvas_height();
  const std::uint64_t fingerprint = Fingerprint(list, width, height);
  if (fingerprint == shown_ && !incomplete_ && frame_ > 0) return false;
  shown_ = fingerprint;
  incomplete_ = false;
  ++frame_;
  if (frame_ % kSweepFrames == 0) LetGo();
  letterbox_ = Letterbox::Fit(list.screenSize, width, height);
  const Rect screen = PixelRect(letterbox_.ScreenRect());
  yk_begin_frame(0x000000, TextRunStyle::Rgb(list.clearColor), screen.x, screen.y, screen.width, screen.height);
  Rect current = screen;
  yk_set_clip(screen.x, screen.y, screen.width, screen.height);
  drawn_ = 0;
  for (const DrawCommand& command : list.commands) {
    Rect visible = screen;
    if (command.clipped) {
      const Vec2 from = letterbox_.ToOutput(command.clip.min());
      const Vec2 to = letterbox_.ToOutput(command.clip.max());
      visible = Intersection(screen, PixelRect({from.x, from.y, to.x - from.x, to.y - from.y}));
    }
    if (visible.width <= 0.0f || visible.height <= 0.0f) continue;
    if (command.kind != DrawKind::Text &&
        !Overlaps(CommandPlacement(command, letterbox_).OutputBounds({0, 0, command.rect.width, command.rect.height}),
                  visible)) {
      continue;
    }
    if (visible.x != current.x || visible.y != current.y || visible.width != current.width ||
        visible.height != current.height) {
      yk_set_clip(visible.x, visible.y, visible.width, visible.height);
      current = visible;
    }
    switch (command.kind) {
      case DrawKind::Sprite: DrawSprite(command); break;
      case DrawKind::Box: DrawBox(command); break;
      case DrawKind::Text: DrawText(command); break;
    }
    ++drawn_;
  }
  yk_end_frame();
  return true;
}

void CanvasRenderer::DrawBox(const DrawCommand& command) {
  if (command.color.a <= 0.0f) return;
  const CommandPlacement placement(command, letterbox_);
  const float amount = std::clamp(command.fillAmount, 0.0f, 1.0f);
  Rect piece{0, 0, command.rect.width, command.rect.height};
  if (command.fillMethod == FillMethod::Horizontal && amount < 1.0f) {
    piece.width *= amount;
    if (command.fillFromEnd) piece.x = command.rect.width - piece.width;
  } else if (command.fillMethod == FillMethod::Vertical && amount < 1.0f) {
    piece.height *= amount;
    if (!command.fillFromEnd) piece.y = command.rect.height - piece.height;
  }
  if (piece.width <= 0.0f || piece.height <= 0.0f) return;
  const PlacedQuad q = placement.Place(piece);
  yk_fill_quad(q.x, q.y, q.width, q.height, q.angle, q.centerX, q.centerY, Flip(q), TextRunStyle::Rgb(command.color),
               command.color.a);
}

const CanvasRenderer::Picture* CanvasRenderer::Shape(const SpriteArt& art, float pixelWidth, float pixelHeight,
                                                     float unitsToPixels, std::uint32_t tint) {
  const ShapeSize size = ShapeSizeFor(pixelWidth, pixelHeight, unitsToPixels);
  if (!size.valid) return nullptr;
  const std::uint64_t key = Hash(art.name, (static_cast<std::uint64_t>(tint & 0xFFFFFFu) << 40) |
                                               (static_cast<std::uint64_t>(size.width) << 20) |
                                               static_cast<std::uint64_t>(size.height));
  Picture& picture = shapes_[key];
  picture.lastUsedFrame = frame_;
  if (picture.id >= 0) return &picture;
  ShapeRasterizer::Paint(art, size.width, size.height, size.unitsToPixels, pixels_);
  ShapeRasterizer::Tint(pixels_, tint);
  picture.id = nextId_++;
  picture.width = size.width;
  picture.height = size.height;
  yk_make_picture(picture.id, size.width, size.height, pixels_.data());
  return &picture;
}

int CanvasRenderer::EmojiPixels(float shownPixels) {
  int size = kSmallestEmoji;
  while (size < kLargestEmoji && static_cast<float>(size) < shownPixels) size *= 2;
  return size;
}

const CanvasRenderer::Picture* CanvasRenderer::Emoji(std::string_view cluster, float shownPixels) {
  const int size = EmojiPixels(shownPixels);
  scratch_.assign(cluster);
  scratch_ += '@';
  scratch_ += std::to_string(size);
  auto [it, added] = emoji_.try_emplace(scratch_);
  Picture& picture = it->second;
  picture.lastUsedFrame = frame_;
  if (added) {
    picture.id = yk_emoji_picture(cluster.data(), static_cast<int>(cluster.size()), size, &picture.width,
                                  &picture.height);
  }
  if (picture.id < 0 || picture.width <= 0 || picture.height <= 0) return nullptr;
  return &picture;
}

const CanvasRenderer::Picture* CanvasRenderer::Image(const SpriteArt& art) {
  Picture& picture = images_[art.imagePath];
  picture.lastUsedFrame = frame_;
  // Asked again until the page has it decoded: the file loads in the background.
  if (picture.id < 0) picture.id = yk_image_picture(art.imagePath.c_str(), &picture.width, &picture.height);
  if (picture.id < 0) incomplete_ = true;
  return picture.id >= 0 ? &picture : nullptr;
}

void CanvasRenderer::DrawSprite(const DrawCommand& command) {
  if (command.color.a <= 0.0f || command.rect.width <= 0.0f || command.rect.height <= 0.0f) return;
  const SpriteArt& art = catalogue_.Resolve(command.sprite);
  const float scale = letterbox_.Scale();
  const float alpha = command.color.a;
  const std::uint32_t tint = TextRunStyle::Rgb(command.color);
  Rect box{0, 0, command.rect.width, command.rect.height};
  if (command.preserveAspect && art.kind != SpriteArtKind::Shape && art.naturalSize.y > 0.0f) {
    box = SpriteBox::FitAspect(box, art.naturalSize.x / art.naturalSize.y);
  }
  switch (art.kind) {
    case SpriteArtKind::Shape: {
      // Shapes are painted in their tint; only the alpha is left to the copy.
      if (const Picture* shape = Shape(art, box.width * scale, box.height * scale, scale, tint)) {
        DrawLayer(*shape, box, command, 0xFFFFFF, alpha);
      }
      return;
    }
    case SpriteArtKind::Image: {
      if (const Picture* image = Image(art)) {
        DrawLayer(*image, box, command, tint, alpha);
      } else {
        DrawCommand grey = command;
        grey.color = command.color * Color::FromHex(0xcccccc);
        DrawBox(grey);
      }
      return;
    }
    case SpriteArtKind::Emoji: {
      if (art.backdrop != BackdropShape::None) {
        const float artScale = std::min(box.width / art.naturalSize.x, box.height / art.naturalSize.y);
        if (const Picture* backdrop = Shape(art, box.width * scale, box.height * scale, scale * artScale, tint)) {
          DrawLayer(*backdrop, box, command, 0xFFFFFF, alpha);
        }
      }
      const float h = box.height * art.emojiScale;
      const Picture* glyph = Emoji(art.emoji, h * scale);
      if (glyph == nullptr) return;
      const Rect target{box.x + (box.width - box.width * art.emojiScale) * 0.5f, box.y + (box.height - h) * 0.5f,
                        box.width * art.emojiScale, h};
      const float aspect = static_cast<float>(glyph->width) / static_cast<float>(glyph->height);
      // The tint applies as to any picture: white keeps the emoji's colours, grey darkens a locked item.
      DrawLayer(*glyph, SpriteBox::FitAspect(target, aspect), command, tint, alpha);
      if (!art.accessory.empty()) {
        const Rect place = SpriteBox::Accessory(box, art.accessoryPlace, art.accessoryScale);
        if (const Picture* extra = Emoji(art.accessory, place.height * scale)) {
          const float extraAspect = static_cast<float>(extra->width) / static_cast<float>(extra->height);
          DrawLayer(*extra, SpriteBox::FitAspect(place, extraAspect), command, tint, alpha);
        }
      }
      return;
    }
  }
}

void CanvasRenderer::DrawLayer(const Picture& picture, Rect piece, const DrawCommand& command, std::uint32_t tint,
                               float alpha) {
  if (piece.width <= 0.0f || piece.height <= 0.0f || alpha <= 0.0f) return;
  const float amount = std::clamp(command.fillAmount, 0.0f, 1.0f);
  const CommandPlacement placement(command, letterbox_);
  const auto width = static_cast<float>(picture.width);
  const auto height = static_cast<float>(picture.height);
  if (command.fillMethod == FillMethod::None || amount >= 1.0f) {
    const PlacedQuad q = placement.Place(piece);
    yk_draw_picture(picture.id, 0, 0, width, height, q.x, q.y, q.width, q.height, q.angle, q.centerX, q.centerY,
                    Flip(q), tint, alpha);
    return;
  }
  if (amount <= 0.0f) return;
  if (command.fillMethod == FillMethod::Radial360) {
    const PlacedQuad q = placement.Place(piece);
    yk_draw_picture_radial(picture.id, q.x, q.y, q.width, q.height, q.angle, q.centerX, q.centerY, Flip(q), tint,
                           alpha, amount, command.fillFromEnd ? 1 : 0);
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
  const PlacedQuad q = placement.Place({x0, y0, x1 - x0, y1 - y0});
  yk_draw_picture(picture.id, u0 * width, v0 * height, std::max(1.0f, (u1 - u0) * width),
                  std::max(1.0f, (v1 - v0) * height), q.x, q.y, q.width, q.height, q.angle, q.centerX, q.centerY,
                  Flip(q), tint, alpha);
}

const TextLayoutResult& CanvasRenderer::LayoutFor(const DrawCommand& command, int pixelSize, float maxWidth) {
  const auto widthKey = static_cast<std::uint64_t>(std::lround(std::max(maxWidth, 0.0f)));
  const std::uint64_t salt = static_cast<std::uint64_t>(pixelSize) | (command.bold ? 1ull << 16 : 0ull) |
                             (command.wrap ? 1ull << 17 : 0ull) | (widthKey << 18);
  CachedLayout& cached = layouts_[Hash(command.text, salt)];
  if (cached.lastUsedFrame != 0 && cached.text == command.text) {
    cached.lastUsedFrame = frame_;
    return cached.layout;
  }
  cached.text = command.text;
  cached.lastUsedFrame = frame_;
  const float emojiHeight = static_cast<float>(pixelSize) * kEmojiHeight;
  TextLayout::Layout(
      command.text, maxWidth, command.wrap,
      [&](std::string_view piece, bool emoji) {
        if (emoji) {
          const Picture* glyph = Emoji(piece, emojiHeight);
          if (glyph == nullptr) return 0.0f;
          return emojiHeight * static_cast<float>(glyph->width) / static_cast<float>(glyph->height);
        }
        return yk_measure_text(piece.data(), static_cast<int>(piece.size()), pixelSize, command.bold ? 1 : 0);
      },
      cached.layout);
  return cached.layout;
}

void CanvasRenderer::DrawText(const DrawCommand& command) {
  if (command.text.empty() || command.color.a <= 0.0f) return;
  const float scale = letterbox_.Scale();
  const TextRunStyle style = TextRunStyle::Of(command, scale);
  const int pixelSize = style.pixelSize;
  if (pixelSize <= 0) return;
  const int outlinePx = style.outlinePixels;
  const float boxWidth = command.rect.width * scale;
  const float boxHeight = command.rect.height * scale;
  const float maxWidth = boxWidth - 2.0f * static_cast<float>(outlinePx);
  const TextLayoutResult& layout = LayoutFor(command, pixelSize, maxWidth);

  const float lineHeight = static_cast<float>(pixelSize) * kLineAdvance * command.lineSpacing;
  const float totalHeight = lineHeight * static_cast<float>(layout.lines.size());
  float top = 0.0f;
  if (command.alignV == TextAlignV::Middle) top = (boxHeight - totalHeight) * 0.5f;
  if (command.alignV == TextAlignV::Bottom) top = boxHeight - totalHeight;
  const float emojiHeight = static_cast<float>(pixelSize) * kEmojiHeight;
  const CommandPlacement placement(command, letterbox_);
  // The box's unturned corner on the canvas and the turn's centre, as the window places its runs.
  const PlacedQuad origin = placement.Place({0, 0, command.rect.width, command.rect.height});
  const float turnX = origin.x + origin.centerX;
  const float turnY = origin.y + origin.centerY;
  const float outlineAlpha = static_cast<float>((style.outline >> 24) & 0xFFu) / 255.0f;

  // Letters first, emoji over them, so no outline covers a neighbouring emoji.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
      const TextLine& line = layout.lines[l];
      float left = 0.0f;
      if (command.alignH == TextAlignH::Center) left = (boxWidth - line.width) * 0.5f;
      if (command.alignH == TextAlignH::Right) left = boxWidth - line.width;
      const float lineCenter = top + lineHeight * (static_cast<float>(l) + 0.5f);
      // Japanese glyphs centre about 0.38 em above the baseline.
      const float baseline = std::round(lineCenter + 0.38f * static_cast<float>(pixelSize));
      for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
        const TextRun& run = layout.runs[r];
        const std::string_view piece = std::string_view(command.text).substr(run.begin, run.length);
        const float x = left + run.x;
        if (run.emoji) {
          if (pass == 0) continue;
          const Picture* glyph = Emoji(piece, emojiHeight);
          if (glyph == nullptr) continue;
          const Rect rect{x / scale, (lineCenter - emojiHeight * 0.5f) / scale, run.width / scale,
                          emojiHeight / scale};
          const PlacedQuad q = placement.Place(rect);
          yk_draw_picture(glyph->id, 0, 0, static_cast<float>(glyph->width), static_cast<float>(glyph->height), q.x,
                          q.y, q.width, q.height, q.angle, q.centerX, q.centerY, 0, 0xFFFFFF, command.color.a);
          continue;
        }
        if (pass == 1) continue;
        yk_draw_text(piece.data(), static_cast<int>(piece.size()), pixelSize, command.bold ? 1 : 0,
                     std::round(origin.x + x), origin.y + baseline, style.fill, outlinePx, style.outline & 0xFFFFFFu,
                     outlineAlpha, command.color.a, origin.angle, turnX, turnY);
      }
    }
  }
}

void CanvasRenderer::LetGo() {
  const auto stale = [this](std::uint64_t used) { return frame_ - used > kUnusedFrames; };
  for (auto it = shapes_.begin(); it != shapes_.end();) {
    if (!stale(it->second.lastUsedFrame)) {
      ++it;
      continue;
    }
    if (it->second.id >= 0) yk_drop_picture(it->second.id);
    it = shapes_.erase(it);
  }
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    it = stale(it->second.lastUsedFrame) ? layouts_.erase(it) : std::next(it);
  }
}
