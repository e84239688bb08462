#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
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

class WorkerPool;

class FontLibrary {
 public:
  // The colour emoji strike; the font has bitmaps at this size only.
  static constexpr int kEmojiPixelSize = 109;
  // Extra emoji font objects opened with the fonts, one for each worker that decodes pictures ahead (at most).
  static constexpr int kWorkerEmojiFaces = 3;

  // One weight's face, for the one thread that holds the lease: each weight is a single FreeType face, resized as
  // asked (opening the collection again costs milliseconds), so two threads must never use it at once. Taking a
  // lease waits for the weight to be loaded and for whoever holds it to let go; the lease lets go when it ends.
  // Hold it only while measuring or rendering, never while waiting for another thread.
  class WeightLease {
   public:
    WeightLease(WeightLease&&) = default;
    WeightLease& operator=(WeightLease&&) = default;
    // Whether the weight's face is open (false when its loading failed).
    bool Open() const;
    // The face set to this pixel size and outline; nullptr if it cannot be. Good while the lease is held and until
    // the next call.
    TTF_Font* Face(int pixelSize, int outlinePixels = 0);
    // The face's ascent at that size (pixels), remembered; -1 if the size cannot be set.
    int Ascent(int pixelSize);

   private:
    friend class FontLibrary;
    WeightLease(FontLibrary& library, int weight);
    FontLibrary* library_;
    int weight_;
    std::unique_lock<std::mutex> lock_;
  };

  FontLibrary() = default;
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The paths the probe finds (empty where nothing was found), environment overrides applied.
  static FontPaths Probe();
  // Opens the fonts (initialising SDL_ttf) on this thread. The text font is required; without the emoji font emoji
  // are left out and a warning is logged. False with `error` naming the missing file otherwise.
  bool Open(const FontPaths& paths, std::string& error);
  bool Open(std::string& error) { return Open(Probe(), error); }
  // The same as one task of the pool (on this thread when the pool has no workers), with an extra emoji font for
  // each of the pool's workers (up to kWorkerEmojiFaces) instead of all: opening the collections is the longest
  // part of starting. The bold face comes first (the title is lettered in it), then the emoji fonts, then
  // the regular face. Meanwhile each weight and the emoji font may be asked for as soon as they are open: the
  // calls below wait for what they need. The pool must run the task before it is destroyed (a pool does).
  void OpenInBackground(const FontPaths& paths, WorkerPool& pool);
  // Blocks until the weight's face is open (true) or the loading ended without it (false).
  bool WaitForFace(bool bold);
  // Whether the loading has already ended in failure (then `error` says why); it does not wait.
  bool LoadFailed(std::string& error) const;
  // Waits for the loading; the result and error of Open.
  bool Join(std::string& error);

  // FreeType opens and closes faces through one library object: those calls must not overlap, from whichever
  // thread. Rendering with distinct faces on distinct threads needs no lock.
  static std::mutex& OpenLock();

  // The weight's face for this thread, waiting as WeightLease says.
  WeightLease Lease(bool bold);
  // The drawing thread's emoji font.
  TTF_Font* Emoji() const;
  // Extra emoji font object `index` (below kWorkerEmojiFaces) for one worker's use, waiting for the fonts to be
  // loaded that far; nullptr without an emoji font or when that many were not opened. The library keeps it.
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
    std::mutex lease;  // held by the WeightLease (or the loading) using the face
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    int outline = 0;
    std::unordered_map<int, int> ascents;  // by pixel size
  };

  std::string regularPath_;
  std::string boldPath_;
  std::string emojiPath_;
  TTF_Font* emoji_ = nullptr;
  TTF_Font* workerEmoji_[kWorkerEmojiFaces] = {};
  Face faces_[2];  // regular, bold
  bool ttfStarted_ = false;

  // Whether loading can go ahead (SDL_ttf up, the text font readable); otherwise every stage is settled as failed.
  bool BeginLoading(const FontPaths& paths);
  void Load(const FontPaths& paths, int workerEmojiFaces);
  // The face at that size and outline; the caller holds the face's lease.
  TTF_Font* OpenedFace(int pixelSize, bool bold, int outlinePixels);
  void WaitFor(unsigned stage) const;
  void Settle(unsigned stages, bool result, const std::string& error);

  // Which stages are settled (open, or failed), and the outcome.
  mutable std::mutex loadMutex_;
  mutable std::condition_variable loadProgress_;
  std::atomic<unsigned> settled_{kAllStages};
  bool loadResult_ = true;
  std::string loadError_;
};
