#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>

// The game's fonts: Noto Sans CJK JP regular and bold (face 0 of the collections) at any pixel size, with or
// without an outline, and Noto Color Emoji at its one native size. Files are found by probing the usual
// distribution folders; YAMIKIN_FONT_REGULAR, YAMIKIN_FONT_BOLD and YAMIKIN_FONT_EMOJI (or a FontPaths given to
// Open) override them.
struct FontPaths {
  std::string regular;
  std::string bold;
  std::string emoji;
};

class FontLibrary {
 public:
  // The colour emoji strike; the font has bitmaps at this size only.
  static constexpr int kEmojiPixelSize = 109;

  FontLibrary() = default;
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The paths the probe finds (empty where nothing was found), environment overrides applied.
  static FontPaths Probe();
  // Opens the fonts (initialising SDL_ttf). The text font is required; without the emoji font emoji are left out
  // and a warning is logged. False with `error` naming the missing file otherwise.
  bool Open(const FontPaths& paths, std::string& error);
  bool Open(std::string& error) { return Open(Probe(), error); }

  // Cached per (pixel size, weight, outline); nullptr if the size cannot be opened.
  TTF_Font* Text(int pixelSize, bool bold, int outlinePixels = 0);
  TTF_Font* Emoji() const { return emoji_; }

 private:
  std::string regularPath_;
  std::string boldPath_;
  TTF_Font* emoji_ = nullptr;
  std::unordered_map<std::uint32_t, TTF_Font*> fonts_;
  bool ttfStarted_ = false;
};
