#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontends/sdl/letterbox.h"
#include "frontends/sdl/text_layout.h"
#include "platform/draw_list.h"
#include "platform/sprite_art.h"

class SpriteCatalogue;

// Draws the engine's draw list on the page's canvas, as the window's DrawListRenderer does on its renderer: the
// same letterbox, the same procedural shapes (painted by ShapeRasterizer at the size they are shown, kept on the
// page as pictures), emoji from the browser's colour emoji font, and text laid out by TextLayout with the canvas's
// own measurements, so lines break where the window breaks them. Steady frames make no new pictures and lay no text
// out again: both are cached by what they depend on, and what a while of frames did not use is let go.
class CanvasRenderer {
 public:
  // The window's text metrics, so a line sits where it sits in the window.
  static constexpr float kLineAdvance = 1.3f;
  static constexpr float kEmojiHeight = 1.15f;

  explicit CanvasRenderer(const SpriteCatalogue& catalogue) : catalogue_(catalogue) {}
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Draws the list fitted into the canvas's current size. A list exactly like the last one drawn at the same size
  // is not drawn again (the canvas keeps its pixels), so a screen where nothing moves costs the page no drawing;
  // false then.
  bool Render(const DrawList& list);
  // The canvas lost its pixels (the browser dropped them while the page was away): the next frame draws all.
  void Invalidate() { incomplete_ = true; }
  // The fit of the last frame (for the pointer).
  const Letterbox& letterbox() const { return letterbox_; }
  std::size_t Drawn() const { return drawn_; }
  std::size_t CachedPictures() const { return shapes_.size(); }
  // What a frame shows, as a number: every field of every command, the texts and names by their characters.
  // The emoji picture size for an emoji shown this many pixels high: 48, 96, 192 or 384.
  static int EmojiPixels(float shownPixels);
  static constexpr int kSmallestEmoji = 48;
  static constexpr int kLargestEmoji = 384;
  static std::uint64_t Fingerprint(const DrawList& list, int canvasWidth, int canvasHeight);

 private:
  struct Picture {
    int id = -1;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsedFrame = 0;
  };
  struct CachedLayout {
    std::string text;
    TextLayoutResult layout;
    std::uint64_t lastUsedFrame = 0;
  };

  void DrawSprite(const DrawCommand& command);
  void DrawBox(const DrawCommand& command);
  void DrawText(const DrawCommand& command);
  // One picture on `piece` (local logical units of the command's box), cut by the command's fill.
  void DrawLayer(const Picture& picture, Rect piece, const DrawCommand& command, std::uint32_t tint, float alpha);
  const Picture* Shape(const SpriteArt& art, float pixelWidth, float pixelHeight, float unitsToPixels,
                       std::uint32_t tint);
  // The emoji drawn at the size step at or above the pixels it is shown at, so a large one stays sharp on a dense
  // screen and a small one costs little.
  const Picture* Emoji(std::string_view cluster, float shownPixels);
  const Picture* Image(const SpriteArt& art);
  const TextLayoutResult& LayoutFor(const DrawCommand& command, int pixelSize, float maxWidth);
  void LetGo();

  const SpriteCatalogue& catalogue_;
  Letterbox letterbox_;
  std::uint64_t frame_ = 0;
  std::uint64_t shown_ = 0;      // the fingerprint of what the canvas shows
  bool incomplete_ = false;      // the last frame lacked a picture still loading: drawn again
  std::size_t drawn_ = 0;
  int nextId_ = 1;
  std::unordered_map<std::uint64_t, Picture> shapes_;
  std::unordered_map<std::string, Picture> emoji_;
  std::unordered_map<std::string, Picture> images_;
  std::unordered_map<std::uint64_t, CachedLayout> layouts_;
  std::vector<std::uint32_t> pixels_;
  std::string scratch_;
};
