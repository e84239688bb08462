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

  // The weight's face set to this pixel size and outline; nullptr if it cannot be. Each weight is opened once and
  // resized as asked (opening the collection again costs milliseconds), so the pointer is good until the next call
  // for the same weight: ask again right before each use.
  TTF_Font* Text(int pixelSize, bool bold, int outlinePixels = 0);
  // The ascent at that size (pixels), remembered; -1 if the size cannot be set.
  int Ascent(int pixelSize, bool bold);
  TTF_Font* Emoji() const { return emoji_; }
  // The emoji font file, empty when it was not opened.
  const std::string& EmojiPath() const { return emojiPath_; }

 private:
  struct Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    int outline = 0;
  };

  std::string regularPath_;
  std::string boldPath_;
  std::string emojiPath_;
  TTF_Font* emoji_ = nullptr;
  Face faces_[2];  // regular, bold
  std::unordered_map<std::uint32_t, int> ascents_;
  bool ttfStarted_ = false;
};
