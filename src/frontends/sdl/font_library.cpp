/*
 * Finds, opens and shares the fonts, with loading split into stages that other threads can wait
 * for one by one. BeginLoading resets the state and checks the paths, then Load opens bold, emoji
 * and regular in turn, and Settle publishes each stage in settled_. Readers pass through WaitFor
 * before they touch a font. Text faces are then used under their lease, which is taken before
 * OpenLock when a face has to be opened.
 */
#include "frontends/sdl/font_library.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "frontends/sdl/worker_pool.h"
#include "platform/log.h"

namespace {

bool Readable(const std::string& path) { return !path.empty() && std::ifstream(path).good(); }

std::string FirstReadable(const char* overrideVariable, std::initializer_list<const char*> candidates) {
  // An override is returned without checking that it can be read, so a wrong path shows up when
  // loading begins instead of being replaced by a candidate.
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
  // A loading task still queued or running uses this library; under the lock, so its last notification is over.
  {
    std::unique_lock<std::mutex> lock(loadMutex_);
    loadProgress_.wait(lock, [this] { return settled_.load() == kAllStages; });
  }
  std::lock_guard<std::mutex> lock(OpenLock());
  for (Face& face : faces_) {
    if (face.font != nullptr) TTF_CloseFont(face.font);
  }
  if (emoji_ != nullptr) TTF_CloseFont(emoji_);
  for (TTF_Font* font : workerEmoji_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  // Comes after every TTF_CloseFont, because closing a font needs SDL_ttf still running.
  if (ttfStarted_) TTF_Quit();
}

std::mutex& FontLibrary::OpenLock() {
  // One mutex for the whole process, not one per FontLibrary, since all instances share SDL_ttf's
  // FreeType library.
  static std::mutex lock;
  return lock;
}

bool FontLibrary::Open(const FontPaths& paths, std::string& error) {
  // When BeginLoading refuses, it has already settled every stage, so Join returns its error at
  // once instead of blocking.
  if (BeginLoading(paths)) Load(paths, kWorkerEmojiFaces);
  return Join(error);
}

void FontLibrary::OpenInBackground(const FontPaths& paths, WorkerPool& pool) {
  if (!BeginLoading(paths)) return;
  const int workerEmojiFaces = std::min(pool.Workers(), kWorkerEmojiFaces);
  // The task copies the paths, as the caller's object may be gone by the time it runs.
  pool.Submit([this, paths, workerEmojiFaces] { Load(paths, workerEmojiFaces); });
}

void FontLibrary::Settle(unsigned stages, bool result, const std::string& error) {
  // Notified under the lock: once the last stage is settled the library may be destroyed, and the destructor
  // takes this lock first.
  std::lock_guard<std::mutex> lock(loadMutex_);
  // Only the call that completes the set decides the outcome. With bold and emoji settled (1 | 4 =
  // 5), adding regular (2) gives 7 and stores the result; the earlier calls' results are ignored.
  if ((settled_.load() | stages) == kAllStages) {
    loadResult_ = result;
    loadError_ = error;
  }
  settled_.fetch_or(stages);
  loadProgress_.notify_all();
}

bool FontLibrary::BeginLoading(const FontPaths& paths) {
  WaitFor(kAllStages);  // a loading under way ends first
  {
    std::lock_guard<std::mutex> lock(loadMutex_);
    settled_.store(0);
    loadResult_ = false;
    loadError_.clear();
  }
  // TTF_Init counts its calls, so a repeated load skips it and the destructor's single TTF_Quit
  // stays balanced.
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      Settle(kAllStages, false, std::string("fonts: SDL_ttf failed to start: ") + TTF_GetError());
      return false;
    }
    ttfStarted_ = true;
  }
  if (!Readable(paths.regular)) {
    Settle(kAllStages, false,
           "fonts: Noto Sans CJK JP regular not found (install fonts-noto-cjk or set YAMIKIN_FONT_REGULAR)" +
               (paths.regular.empty() ? std::string() : ": " + paths.regular));
    return false;
  }
  regularPath_ = paths.regular;
  boldPath_ = Readable(paths.bold) ? paths.bold : paths.regular;
  if (boldPath_ != paths.bold) Log::Warning("fonts: bold face not found; bold text uses the regular face");
  return true;
}

void FontLibrary::Load(const FontPaths& paths, int workerEmojiFaces) {
  // The bold face first: the first thing the title draws is its bold lettering.
  {
    std::lock_guard<std::mutex> lease(faces_[1].lease);
    // 32 is only a starting size; later requests resize this same face. A failure here is a
    // warning, not the end of loading.
    if (OpenedFace(32, true, 0) == nullptr) Log::Warning("fonts: cannot open " + boldPath_ + ": " + TTF_GetError());
  }
  // Settled even if the open failed, otherwise Lease(true) would wait forever; the lease's Open
  // then tells the two cases apart.
  Settle(kBoldStage, true, {});
  // The emoji fonts next: they open in a fraction of a millisecond, and pictures are decoded ahead with them.
  if (Readable(paths.emoji)) {
    std::lock_guard<std::mutex> lock(OpenLock());
    emoji_ = TTF_OpenFont(paths.emoji.c_str(), kEmojiPixelSize);
    if (emoji_ == nullptr) Log::Warning("fonts: cannot open " + paths.emoji + ": " + TTF_GetError());
    if (emoji_ != nullptr) emojiPath_ = paths.emoji;
    for (int i = 0; i < workerEmojiFaces && emoji_ != nullptr; ++i) {
      workerEmoji_[i] = TTF_OpenFont(paths.emoji.c_str(), kEmojiPixelSize);
    }
  } else {
    Log::Warning("fonts: Noto Color Emoji not found (install fonts-noto-color-emoji or set YAMIKIN_FONT_EMOJI)");
  }
  Settle(kEmojiStage, true, {});
  bool regularOpen = false;
  {
    std::lock_guard<std::mutex> lease(faces_[0].lease);
    regularOpen = OpenedFace(32, false, 0) != nullptr;
  }
  // The lease has ended by now, so a thread woken by Settle can take the regular face straight
  // away.
  if (!regularOpen) {
    Settle(kAllStages, false, "fonts: cannot open " + regularPath_ + ": " + TTF_GetError());
    return;
  }
  Settle(kRegularStage, true, {});
}

void FontLibrary::WaitFor(unsigned stage) const {
  // The fast path takes no lock: the acquire load pairs with the store in Settle, making the font
  // pointers written before it visible. Every requested bit must be set, so asking for 7 while
  // settled_ is 5 goes on to wait.
  if ((settled_.load(std::memory_order_acquire) & stage) == stage) return;
  std::unique_lock<std::mutex> lock(loadMutex_);
  loadProgress_.wait(lock, [this, stage] { return (settled_.load() & stage) == stage; });
}

// The temporary lease lasts until the statement ends, so this also waits for whoever is using the
// face.
bool FontLibrary::WaitForFace(bool bold) { return Lease(bold).Open(); }

bool FontLibrary::LoadFailed(std::string& error) const {
  std::lock_guard<std::mutex> lock(loadMutex_);
  // loadResult_ is false during loading too, since BeginLoading clears it, so it means failure
  // only once every stage is settled.
  if (settled_.load() != kAllStages || loadResult_) return false;
  error = loadError_;
  return true;
}

bool FontLibrary::Join(std::string& error) {
  WaitFor(kAllStages);
  std::lock_guard<std::mutex> lock(loadMutex_);
  // On success the caller's error string is left untouched.
  if (!loadResult_) error = loadError_;
  return loadResult_;
}

TTF_Font* FontLibrary::Emoji() const {
  WaitFor(kEmojiStage);
  return emoji_;
}

TTF_Font* FontLibrary::WorkerEmoji(int index) const {
  WaitFor(kEmojiStage);
  return index >= 0 && index < kWorkerEmojiFaces ? workerEmoji_[index] : nullptr;
}

const std::string& FontLibrary::EmojiPath() const {
  WaitFor(kEmojiStage);
  return emojiPath_;
}

FontLibrary::WeightLease FontLibrary::Lease(bool bold) {
  // The wait must come before the lease is locked: Load needs that same lease to open the face, so
  // waiting while holding it would deadlock.
  WaitFor(bold ? kBoldStage : kRegularStage);
  return WeightLease(*this, bold ? 1 : 0);
}

FontLibrary::WeightLease::WeightLease(FontLibrary& library, int weight)
    : library_(&library), weight_(weight), lock_(library.faces_[weight].lease) {}

bool FontLibrary::WeightLease::Open() const { return library_->faces_[weight_].font != nullptr; }

TTF_Font* FontLibrary::WeightLease::Face(int pixelSize, int outlinePixels) {
  return library_->OpenedFace(pixelSize, weight_ == 1, outlinePixels);
}

int FontLibrary::WeightLease::Ascent(int pixelSize) {
  auto& ascents = library_->faces_[weight_].ascents;
  if (const auto found = ascents.find(pixelSize); found != ascents.end()) return found->second;
  // A miss sets the shared face to this size with no outline, so a font obtained earlier from Face
  // has to be requested again before use. A remembered size leaves the face alone, and a failure
  // is not remembered.
  TTF_Font* font = Face(pixelSize);
  if (font == nullptr) return -1;
  const int ascent = TTF_FontAscent(font);
  ascents.emplace(pixelSize, ascent);
  return ascent;
}

TTF_Font* FontLibrary::OpenedFace(int pixelSize, bool bold, int outlinePixels) {
  // regularPath_ is empty until BeginLoading has accepted a readable text font, so nothing is
  // opened before then.
  if (pixelSize <= 0 || pixelSize > 4000 || regularPath_.empty()) return nullptr;
  outlinePixels = std::clamp(outlinePixels, 0, 255);
  Face& face = faces_[bold ? 1 : 0];
  if (face.font == nullptr) {
    // Guards the opening alone; the resizing below relies on the lease the caller holds.
    std::lock_guard<std::mutex> lock(OpenLock());
    face.font = TTF_OpenFontIndex((bold ? boldPath_ : regularPath_).c_str(), pixelSize, 0);
    if (face.font == nullptr) return nullptr;
    TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
    face.pixelSize = pixelSize;
  }
  if (face.pixelSize != pixelSize) {
    // If resizing fails, the recorded size stays as it was, so the next request for this size
    // tries again.
    if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
    face.pixelSize = pixelSize;
  }
  // Size and outline are set only when they differ, because SDL_ttf throws away its cached glyphs
  // on either change. Asking for 32, 32, 48 on a face opened at 32 resizes once.
  if (face.outline != outlinePixels) {
    TTF_SetFontOutline(face.font, outlinePixels);
    face.outline = outlinePixels;
  }
  return face.font;
}
