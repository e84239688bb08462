/*
 * Draws the advertisement sheets from the state LocalAdMediation reports and passes the player's
 * closing press back to it. Append rebuilds everything each frame, banner and rectangle first and
 * the full-screen sheet over them. CanClose decides both whether the × is drawn and whether a
 * press on it counts, so the two cannot disagree.
 */
#include "frontends/sdl/ad_sheet_overlay.h"

#include <cmath>

#include "platform/local_ad_mediation.h"

namespace {

const Color kSheetInk = Color::FromHex(0xFFFFFF);
const Color kMark = Color::FromHex(0xFFD447);

}  // namespace

AdSheetOverlay::AdSheetOverlay(LocalAdMediation& ads) : ads_(ads) {
  ads_.SetClosedByPlayer(true);
  ads_.SetDisplaySeconds(FullScreenSeconds);
  // Draw commands refer to the strings in this vector, so it must not reallocate while a frame is
  // being built. A frame adds at most 5 labels: banner, rectangle, title, status and ×. Raise the
  // reserve before adding labels beyond 8.
  texts_.reserve(8);
}

void AdSheetOverlay::Box(DrawList& list, Rect rect, Color color) {
  DrawCommand command;
  command.kind = DrawKind::Box;
  command.rect = rect;
  command.color = color;
  list.commands.push_back(command);
}

void AdSheetOverlay::Label(DrawList& list, Rect rect, const std::string& text, float size, Color color) {
  texts_.push_back(text);
  DrawCommand command;
  command.kind = DrawKind::Text;
  command.rect = rect;
  command.color = color;
  command.text = texts_.back();
  command.fontSize = size;
  command.bold = true;
  list.commands.push_back(command);
}

bool AdSheetOverlay::CanClose() const {
  // With nothing on screen the optional is empty and equals neither format, so the answer is
  // false.
  const std::optional<AdFormat> shown = ads_.OnScreen();
  return shown == AdFormat::Rewarded || (shown == AdFormat::Interstitial && ads_.ShownSecondsLeft() <= 0.0);
}

void AdSheetOverlay::Append(DrawList& list) {
  // Invalidates the texts of the previous frame's commands, so that list must no longer be in use;
  // the reserved capacity stays.
  texts_.clear();
  const Vec2 screen = list.screenSize;
  if (ads_.IsViewVisible(AdFormat::Banner)) {
    const Rect strip{40.0f, screen.y - 100.0f, screen.x - 80.0f, 100.0f};
    Box(list, strip, Color::FromHex(0x34406E));
    Label(list, strip, "広告（バナー）テスト表示", 30.0f, kSheetInk);
  }
  if (ads_.IsViewVisible(AdFormat::MediumRectangle)) {
    // Centred by halving what is left over: on a 720x1280 screen the corner lies at (60, 390).
    const Rect box{(screen.x - 600.0f) / 2, (screen.y - 500.0f) / 2, 600.0f, 500.0f};
    Box(list, box, Color::FromHex(0x4A90D9));
    Label(list, box, "広告（レクタングル）\nテスト表示", 38.0f, kSheetInk);
  }
  const std::optional<AdFormat> shown = ads_.OnScreen();
  if (!shown) return;
  const bool rewarded = *shown == AdFormat::Rewarded;
  Box(list, {0.0f, 0.0f, screen.x, screen.y}, Color::FromHex(0x161022));
  Label(list, {40.0f, 240.0f, screen.x - 80.0f, 240.0f},
        rewarded ? "広告\n（リワード動画）\nテスト表示" : "広告\n（インタースティシャル）\nテスト表示", 44.0f, kMark);
  const double left = ads_.ShownSecondsLeft();
  // Rounded up so the countdown does not show 0 while time remains: 4.2 seconds read as 5 and 0.3
  // as 1.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
  std::string status;
  if (rewarded) {
    status = ads_.ShownPaidOut() ? "報酬を獲得しました！\n×で閉じてください" : "報酬まで あと" + seconds + "秒\n途中で閉じると報酬はもらえません";
  } else {
    status = left > 0.0 ? "あと" + seconds + "秒で閉じられます" : "×で閉じてください";
  }
  Label(list, {40.0f, 560.0f, screen.x - 80.0f, 200.0f}, status, 36.0f, kSheetInk);
  if (CanClose()) {
    Box(list, CloseControl, Color::FromHex(0x8D8279));
    Label(list, CloseControl, "×", 56.0f, kSheetInk);
  }
}

bool AdSheetOverlay::TakePointer(const Vec2* pressAt) {
  if (!ads_.OnScreen()) return false;
  // A press that misses the × or comes too early closes nothing, yet is still reported as taken
  // below.
  if (pressAt != nullptr && CanClose() && CloseControl.Contains(*pressAt)) ads_.CloseByPlayer();
  return true;
}
