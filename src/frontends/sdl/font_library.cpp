#include "frontends/sdl/font_library.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/log.h"

namespace {

bool Readable(const std::string& path) { return !path.empty() && std::ifstream(path).good(); }

std::string FirstReadable(const char* overrideVariable, std::initializer_list<const char*> candidates) {
  if (const char* value = std::getenv(overrideVariable); value != nullptr && *value != '\0') return value;
  for (const char* candidate : candidates) {
    if (Readable(candidate)) return candidate;
  }
  return {};
}

}  // namespace

FontPaths FontLibrary::Probe() {
  FontPaths paths;
  paths.regular = FirstReadable("YAMIKIN_FONT_REGULAR", {
                                                            "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                                            "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                                                            "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
                                                            "/usr/local/share/fonts/NotoSansCJK-Regular.ttc",
                                                        });
  paths.bold = FirstReadable("YAMIKIN_FONT_BOLD", {
                                                      "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                                                      "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
                                                      "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Bold.ttc",
                                                      "/usr/local/share/fonts/NotoSansCJK-Bold.ttc",
                                                  });
  paths.emoji = FirstReadable("YAMIKIN_FONT_EMOJI", {
                                                        "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                                        "/usr/share/fonts/noto/NotoColorEmoji.ttf",
                                                        "/usr/share/fonts/google-noto-emoji/NotoColorEmoji.ttf",
                                                        "/usr/local/share/fonts/NotoColorEmoji.ttf",
                                                    });
  return paths;
}

FontLibrary::~FontLibrary() {
  for (Face& face : faces_) {
    if (face.font != nullptr) TTF_CloseFont(face.font);
  }
  if (emoji_ != nullptr) TTF_CloseFont(emoji_);
  if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::Open(const FontPaths& paths, std::string& error) {
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      error = std::string("fonts: SDL_ttf failed to start: ") + TTF_GetError();
      return false;
    }
    ttfStarted_ = true;
  }
  if (!Readable(paths.regular)) {
    error = "fonts: Noto Sans CJK JP regular not found (install fonts-noto-cjk or set YAMIKIN_FONT_REGULAR)" +
            (paths.regular.empty() ? std::string() : ": " + paths.regular);
    return false;
  }
  regularPath_ = paths.regular;
  boldPath_ = Readable(paths.bold) ? paths.bold : paths.regular;
  if (boldPath_ != paths.bold) Log::Warning("fonts: bold face not found; bold text uses the regular face");
  if (Text(32, false) == nullptr) {
    error = "fonts: cannot open " + regularPath_ + ": " + TTF_GetError();
    return false;
  }
  // The bold face is opened now too, though it is asked for only when drawing: opening a collection takes
  // milliseconds, better spent while loading (a front end may open the fonts on a loading thread) than in the first
  // frame.
  if (Text(32, true) == nullptr) Log::Warning("fonts: cannot open " + boldPath_ + ": " + TTF_GetError());
  if (Readable(paths.emoji)) {
    emoji_ = TTF_OpenFont(paths.emoji.c_str(), kEmojiPixelSize);
    if (emoji_ == nullptr) Log::Warning("fonts: cannot open " + paths.emoji + ": " + TTF_GetError());
    if (emoji_ != nullptr) emojiPath_ = paths.emoji;
  } else {
    Log::Warning("fonts: Noto Color Emoji not found (install fonts-noto-color-emoji or set YAMIKIN_FONT_EMOJI)");
  }
  return true;
}

TTF_Font* FontLibrary::Text(int pixelSize, bool bold, int outlinePixels) {
  if (pixelSize <= 0 || pixelSize > 4000 || regularPath_.empty()) return nullptr;
  outlinePixels = std::clamp(outlinePixels, 0, 255);
  Face& face = faces_[bold ? 1 : 0];
  if (face.font == nullptr) {
    face.font = TTF_OpenFontIndex((bold ? boldPath_ : regularPath_).c_str(), pixelSize, 0);
    if (face.font == nullptr) return nullptr;
    TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
    face.pixelSize = pixelSize;
  }
  if (face.pixelSize != pixelSize) {
    if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
    face.pixelSize = pixelSize;
  }
  if (face.outline != outlinePixels) {
    TTF_SetFontOutline(face.font, outlinePixels);
    face.outline = outlinePixels;
  }
  return face.font;
}

int FontLibrary::Ascent(int pixelSize, bool bold) {
  const std::uint32_t key = static_cast<std::uint32_t>(pixelSize) | (bold ? 1u << 31 : 0u);
  if (const auto found = ascents_.find(key); found != ascents_.end()) return found->second;
  TTF_Font* font = Text(pixelSize, bold);
  if (font == nullptr) return -1;
  const int ascent = TTF_FontAscent(font);
  ascents_.emplace(key, ascent);
  return ascent;
}
