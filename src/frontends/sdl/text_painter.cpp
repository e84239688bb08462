/*
 * Draws text commands by laying the text out in output pixels, turning its letters into textures
 * and blitting them together with emoji pictures. Draw takes the layout from LayoutFor, gives up
 * when the text's extent misses the visible area, and then asks RunTexture for each text run. Both
 * helpers try their own cache first, then the texts prepared ahead, and do the work themselves
 * last. BeginFrame needs a rising frame number, as the age of cached layouts is counted from it.
 */
#include "frontends/sdl/text_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL_ttf.h>

#include "frontends/sdl/emoji_cache.h"
#include "frontends/sdl/font_library.h"
#include "frontends/sdl/quad_blitter.h"
#include "frontends/sdl/text_ahead.h"
#include "frontends/sdl/text_run_renderer.h"

void TextPainter::BeginFrame(std::uint64_t frame) {
  frame_ = frame;
  runs_.BeginFrame(frame);
  if (frame % 240 != 0) return;
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    // lastUsedFrame holds the frame of use plus one, so a layout drawn in the previous frame has
    // age 0 here. An entry marked 0 goes at any sweep from frame 720 on.
    it = frame - it->second.lastUsedFrame > 600 ? layouts_.erase(it) : std::next(it);
  }
}

float TextPainter::EmojiWidth(std::string_view cluster, float emojiHeight) {
  const TextureCache::Entry* entry = emoji_.Get(cluster);
  if (entry == nullptr || entry->height <= 0) return 0.0f;
  // Keeps the picture's proportions: one of 136 by 128 shown 32 high is 34 wide.
  return emojiHeight * static_cast<float>(entry->width) / static_cast<float>(entry->height);
}

std::uint64_t TextPainter::LayoutKey(const DrawCommand& command, int pixelSize, float maxWidth) {
  const auto widthKey = static_cast<std::uint64_t>(std::lround(std::max(maxWidth, 0.0f)));
  // The size fills the low 16 bits, then come bold, wrap and the rounded width, so a size must
  // stay below 65536 to keep clear of the flags. Widths of 199.6 and 200.4 both count as 200 and
  // share a layout.
  const std::uint64_t salt = static_cast<std::uint64_t>(pixelSize) | (command.bold ? 1ull << 16 : 0ull) |
                             (command.wrap ? 1ull << 17 : 0ull) | (widthKey << 18);
  return TextureCache::Hash(command.text, salt);
}

const TextLayoutResult& TextPainter::LayoutFor(const DrawCommand& command, int pixelSize, float maxWidth,
                                               int& ascent) {
  CachedLayout& cached = layouts_[LayoutKey(command, pixelSize, maxWidth)];
  // Different texts can share a key, so the text is compared too, and on a clash the entry is laid
  // out anew. A mark of 0 means there is no usable layout; storing frame_ + 1 keeps a use in frame
  // 0 from looking like that.
  if (cached.lastUsedFrame != 0 && cached.text == command.text) {
    cached.lastUsedFrame = frame_ + 1;
    ascent = cached.ascent;
    return cached.layout;
  }
  cached.text = command.text;
  cached.lastUsedFrame = frame_ + 1;
  if (ahead_ != nullptr) {
    if (auto prepared = ahead_->TakeLayout(command.text, pixelSize, command.bold, command.wrap, maxWidth)) {
      cached.ascent = ascent = prepared->ascent;
      cached.layout = std::move(prepared->layout);
      return cached.layout;
    }
  }
  // The weight's face is leased only for what must be measured with it; emoji are measured by their pictures.
  std::optional<FontLibrary::WeightLease> lease;
  const auto face = [&]() -> TTF_Font* {
    if (!lease) lease.emplace(fonts_.Lease(command.bold));
    return lease->Face(pixelSize);
  };
  const float emojiHeight = static_cast<float>(pixelSize) * kEmojiHeight;
  TextLayout::Layout(
      command.text, maxWidth, command.wrap,
      [&](std::string_view piece, bool emoji) {
        if (emoji) {
          // A picture may still be on its way from another thread: not waited for with the face held.
          lease.reset();
          return EmojiWidth(piece, emojiHeight);
        }
        TTF_Font* font = face();
        if (font == nullptr) return 0.0f;
        // SDL_ttf reads up to a terminating zero, which a view into the middle of the text does
        // not have.
        scratch_.assign(piece);
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
        return static_cast<float>(w);
      },
      cached.layout);
  // The lease is gone if an emoji was measured last, and was never taken if the text has no
  // letters.
  if (!lease) lease.emplace(fonts_.Lease(command.bold));
  cached.ascent = ascent = lease->Ascent(pixelSize);
  // A size the face cannot take is not kept, so it is tried again rather than drawn without letters for ever.
  if (ascent < 0) cached.lastUsedFrame = 0;
  return cached.layout;
}

const TextureCache::Entry* TextPainter::RunTexture(std::string_view text, const TextRunStyle& style) {
  const std::uint64_t salt = static_cast<std::uint64_t>(style.pixelSize) | (style.bold ? 1ull << 16 : 0ull) |
                             (static_cast<std::uint64_t>(style.outlinePixels) << 17);
  // Multiplying by an odd constant keeps different 64-bit colour keys different while spreading
  // them over the whole key.
  const std::uint64_t key = TextureCache::Hash(text, salt) ^ (style.ColourKey() * 0xC2B2AE3D27D4EB4Full);
  // An entry without a texture records an earlier failure, so while it is cached the run is not
  // rendered again.
  if (TextureCache::Entry* hit = runs_.Find(key, text)) return hit->texture != nullptr ? hit : nullptr;
  scratch_.assign(text);
  SDL_Texture* texture = nullptr;
  // The surface belongs to this method whichever source it came from, and is freed below once it
  // has been copied to a texture.
  SDL_Surface* surface = ahead_ != nullptr ? ahead_->Take(text, style) : nullptr;
  if (surface == nullptr) surface = TextRunRenderer::Render(fonts_, scratch_, style);
  if (surface != nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  TextureCache::Entry& entry = runs_.Insert(key, text, texture);
  return entry.texture != nullptr ? &entry : nullptr;
}

// Returns false when the text is empty, fully transparent, has no usable face or lies outside the
// visible area. True means the runs were gone through, even if some had no texture and were
// skipped.
bool TextPainter::Draw(const DrawCommand& command, const Letterbox& letterbox, const SDL_Rect& visible) {
  if (command.text.empty() || command.color.a <= 0.0f) return false;
  const float scale = letterbox.Scale();
  const TextRunStyle style = TextRunStyle::Of(command, scale);
  const int pixelSize = style.pixelSize;
  const int outlinePx = style.outlinePixels;
  const float boxWidth = command.rect.width * scale;
  const float boxHeight = command.rect.height * scale;
  // The outline needs room on both sides: a box of 200 with an outline of 3 wraps at 194. At 0 or
  // below, Layout does not wrap at all.
  const float maxWidth = boxWidth - 2.0f * static_cast<float>(outlinePx);

  int ascentPx = -1;
  const TextLayoutResult& layout = LayoutFor(command, pixelSize, maxWidth, ascentPx);
  if (ascentPx < 0) return false;

  const float lineHeight = static_cast<float>(pixelSize) * kLineAdvance * command.lineSpacing;
  const float totalHeight = lineHeight * static_cast<float>(layout.lines.size());
  float top = 0.0f;
  // Two lines of 30 in a box of 100 start at 20 in the middle and at 40 at the bottom. Text taller
  // than the box gets a negative top and sticks out above it.
  if (command.alignV == TextAlignV::Middle) top = (boxHeight - totalHeight) * 0.5f;
  if (command.alignV == TextAlignV::Bottom) top = boxHeight - totalHeight;
  const float ascent = static_cast<float>(ascentPx);
  const float emojiHeight = static_cast<float>(pixelSize) * kEmojiHeight;
  const CommandPlacement placement(command, letterbox);
  // Letters are rendered in their own colour already and emoji keep theirs, so only the alpha is
  // applied when blitting.
  const Color alphaOnly = Color::White().WithAlpha(command.color.a);

  // Everything drawn lies within the lines' extent, widened by an em for glyph overhangs, tall emoji and outlines.
  float lineLeft = 0.0f;
  float lineRight = 0.0f;
  for (const TextLine& line : layout.lines) {
    float left = 0.0f;
    if (command.alignH == TextAlignH::Center) left = (boxWidth - line.width) * 0.5f;
    if (command.alignH == TextAlignH::Right) left = boxWidth - line.width;
    lineLeft = std::min(lineLeft, left);
    lineRight = std::max(lineRight, left + line.width);
  }
  const float margin = static_cast<float>(pixelSize + outlinePx);
  // The sums so far are in output pixels from the box's corner; dividing by scale returns to the
  // command's logical units.
  const Rect extent{(lineLeft - margin) / scale, (std::min(top, 0.0f) - margin) / scale,
                    (lineRight - lineLeft + 2.0f * margin) / scale,
                    (std::max(totalHeight, boxHeight) + std::fabs(std::min(top, 0.0f)) + 2.0f * margin) / scale};
  // Tested before any run texture is made, so text out of view costs only its layout.
  const Rect shown = placement.OutputBounds(extent);
  if (shown.x >= static_cast<float>(visible.x + visible.w) || shown.xMax() <= static_cast<float>(visible.x) ||
      shown.y >= static_cast<float>(visible.y + visible.h) || shown.yMax() <= static_cast<float>(visible.y)) {
    return false;
  }

  // Letters first, emoji over them, so no outline covers a neighbouring emoji.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
      const TextLine& line = layout.lines[l];
      float left = 0.0f;
      if (command.alignH == TextAlignH::Center) left = (boxWidth - line.width) * 0.5f;
      if (command.alignH == TextAlignH::Right) left = boxWidth - line.width;
      const float lineCenter = top + lineHeight * (static_cast<float>(l) + 0.5f);
      // Japanese glyphs centre about 0.38 em above the baseline.
      const float textTop = std::round(lineCenter + 0.38f * static_cast<float>(pixelSize) - ascent);
      for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
        const TextRun& run = layout.runs[r];
        const std::string_view piece = std::string_view(command.text).substr(run.begin, run.length);
        const float x = left + run.x;
        if (run.emoji) {
          if (pass == 0) continue;
          const TextureCache::Entry* entry = emoji_.Get(piece);
          if (entry == nullptr) continue;
          const Rect rect{x / scale, (lineCenter - emojiHeight * 0.5f) / scale, run.width / scale, emojiHeight / scale};
          blitter_.Draw(entry->texture, nullptr, placement.Place(rect), alphaOnly);
          continue;
        }
        if (pass == 1) continue;
        const TextureCache::Entry* entry = RunTexture(piece, style);
        if (entry == nullptr) continue;
        // The texture includes the outline around the letters, so it starts that much further left
        // and up, leaving the letters where the layout put them.
        const float inset = static_cast<float>(outlinePx);
        const Rect rect{(x - inset) / scale, (textTop - inset) / scale, static_cast<float>(entry->width) / scale,
                        static_cast<float>(entry->height) / scale};
        blitter_.Draw(entry->texture, nullptr, placement.Place(rect), alphaOnly, true);
      }
    }
  }
  return true;
}
