#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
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
  // Extra emoji font objects opened with the fonts, one for each thread that decodes pictures ahead.
  static constexpr int kWorkerEmojiFaces = 4;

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
  // The same, on a loading thread: opening the collections is the longest part of starting. The bold face comes
  // first (the title is lettered in it), then the regular one, then the emoji font. Meanwhile each weight and the
  // emoji font may be asked for as soon as they are open: the calls below wait for what they need.
  void OpenInBackground(const FontPaths& paths);
  // Blocks until the weight's face is open (true) or the loading ended without it (false). With the face open, a
  // thread may use that weight (one thread per weight), while the loading goes on with the others.
  bool WaitForFace(bool bold);
  // Whether the loading has already ended in failure (then `error` says why); it does not wait.
  bool LoadFailed(std::string& error) const;
  // Waits for the loading; the result and error of Open.
  bool Join(std::string& error);

  // FreeType opens and closes faces through one library object: those calls must not overlap, from whichever
  // thread. Rendering with distinct faces on distinct threads needs no lock.
  static std::mutex& OpenLock();

  // The weight's face set to this pixel size and outline; nullptr if it cannot be. Each weight is opened once and
  // resized as asked (opening the collection again costs milliseconds), so the pointer is good until the next call
  // for the same weight: ask again right before each use.
  TTF_Font* Text(int pixelSize, bool bold, int outlinePixels = 0);
  // The ascent at that size (pixels), remembered; -1 if the size cannot be set.
  int Ascent(int pixelSize, bool bold);
  TTF_Font* Emoji() const;
  // Extra emoji font object `index` (below kWorkerEmojiFaces) for one worker thread's use, waiting for the fonts to
  // be loaded that far; nullptr without an emoji font. The library keeps it.
  TTF_Font* WorkerEmoji(int index) const;
  // The emoji font file, empty when it was not opened.
  const std::string& EmojiPath() const;

 private:
  // Loading stages, as bits of settled_.
  static constexpr unsigned kBoldStage = 1;
  static constexpr unsigned kRegularStage = 2;
  static constexpr unsigned kEmojiStage = 4;
  static constexpr unsigned kAllStages = 7;

  struct Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    int outline = 0;
  };

  std::string regularPath_;
  std::string boldPath_;
  std::string emojiPath_;
  TTF_Font* emoji_ = nullptr;
  TTF_Font* workerEmoji_[kWorkerEmojiFaces] = {};
  Face faces_[2];  // regular, bold
  std::unordered_map<std::uint32_t, int> ascents_;
  bool ttfStarted_ = false;

  // Text without waiting for the loading: what the loading itself opens faces with.
  TTF_Font* OpenedFace(int pixelSize, bool bold, int outlinePixels);
  void WaitFor(unsigned stage) const;

  // Loading in the background: which stages are settled (open, or failed), and the outcome.
  std::thread loader_;
  mutable std::mutex loadMutex_;
  mutable std::condition_variable loadProgress_;
  std::atomic<unsigned> settled_{kAllStages};
  bool loadResult_ = true;
  std::string loadError_;
};
