/*
 * Paces interstitials, passes banner, rectangle and reward requests to their format managers, and
 * watches the connection. OnStart calls LoadAd only when the network is reachable; otherwise it
 * shows the no-connection panel. OnFrame then advances two timers, one for the pause between
 * interstitials and one for the connection check. AddInsteCount reads the first timer together
 * with its own count, and a paid reward sets that timer back to zero. A reward callback is stored
 * by ShowRewardedAd and used up by OnRewarded, unless a scene load clears it first.
 */
#include "services/ad_manager.h"

#include <locale>
#include <sstream>
#include <utility>

#include "platform/ad_mediation.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "services/analytics_manager.h"
#include "services/banner_ad_manager.h"
#include "services/inste_ad_manager.h"
#include "services/no_internet_pnl_ctrl.h"
#include "services/pre_inter_manager.h"
#include "services/rectan_ad_manager.h"
#include "services/reward_ad_manager.h"

namespace {

void Tagged(const std::string& line) { Log::Info(std::string(AdManager::LogTag) + " " + line); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns a view into the caller's text, not a copy. Only spaces and tabs are removed, so a
// trailing line break stays and makes ParseInterval refuse the value.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Makes remote text fit for one log line: at most 40 bytes, with control and non-ASCII bytes
// turned into question marks. It works by byte, so a three-byte UTF-8 character shows as three
// marks.
std::string Printable(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown;
  for (char c : text.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    shown.push_back(byte >= 0x20 && byte < 0x7f ? c : '?');
  }
  if (text.size() > kShown) shown += "...";
  return shown;
}

// The classic locale keeps the decimal point a dot whatever the global locale is.
std::string NumberText(float value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

}  // namespace

void AdManager::OnSingletonCreate() {
  gameObject().KeepAcrossLoads();
  // A payout promised to a scene that is gone would reach destroyed objects.
  sceneLoads_ = engine().scenes().sceneLoaded.Subscribe([this](Scene&, LoadSceneMode) {
    if (!callback) return;
    callback = nullptr;
    Log::Info(std::string(LogTag) + " シーンが変わったので報酬の受け取り先を取り消しました");
  });
}

// The newcomer goes with its whole object: its formats would otherwise take the service's listeners over.
void AdManager::RemoveDuplicate() { gameObject().Destroy(); }

void AdManager::OnStart() {
  crntInsteInterval = InitialInsteInterval;
  if (!engine().device().IsNetworkReachable()) {
    // The service stays unstarted until the panel's button finds a connection.
    Log::Warning(std::string(LogTag) + " ネットワークに接続されていないので広告を読み込みません");
    if (noInternetPnl != nullptr) noInternetPnl->showPnl();
    return;
  }
  LoadAd();
}

void AdManager::LoadAd() {
  AdMediation& service = engine().ads();
  if (doInitialize) service.Initialize(sdkKey);
  service.SetInitializedListener([] {});
  if (engine().device().SystemLanguage() == "ja") {
    if (bannerManager != nullptr) bannerManager->InitializeBannerAds();
  } else {
    Log::Info(std::string(LogTag) + " 日本語の端末ではないのでバナーを出しません");
  }
  if (rectanManager != nullptr) rectanManager->InitializeMRecAds();
  if (insteManager != nullptr) {
    insteManager->InitializeInterstitialAds();
  } else {
    Log::Error(Describe() + ": no interstitial format; interstitials cannot be shown");
  }
  if (rewardManager != nullptr) {
    rewardManager->InitializeRewardedAds();
  } else {
    Log::Error(Describe() + ": no rewarded format; rewarded videos cannot be shown");
  }
  // Means that setup has run, not that an advertisement has arrived; it is set even when a format
  // is missing.
  LoadIsDone = true;
}

void AdManager::OnFrame() {
  const auto delta = static_cast<float>(engine().clock().DeltaTime());
  // The timer stops once it reaches the pause. If a remote value later raises the pause from 20 to
  // 30, it resumes from about 20 and needs some ten seconds more.
  if (crntInsteInterval < insteInterval) crntInsteInterval += delta;
  crntInternetInterval += delta;
  if (crntInternetInterval >= internetInterval) {
    CheckInternet();
    crntInternetInterval = 0.0F;
  }
}

void AdManager::CheckInternet() {
  if (engine().device().IsNetworkReachable()) return;
  if (noInternetPnl != nullptr) noInternetPnl->showPnl();
}

// Leaving the app while an interstitial is up is how its click shows: analytics hears of it.
void AdManager::OnAppFocus(bool focused) {
  Tagged(focused ? "フォーカスを得ました" : "フォーカスを失いました");
  if (!focused && insteManager != nullptr && insteManager->IsDisplayed) {
    Tagged("インタースティシャル表示中にフォーカスを失いました");
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(); analytics != nullptr) analytics->logInterClick();
  }
}

void AdManager::AddInsteCount(bool isPreInter) {
  ++crntCount;
  // The count keeps rising while the timer holds an interstitial back, so the first moment after
  // the pause qualifies at once. With the defaults, the first call moves the count from -1 to 0
  // and returns; the second reaches 1 and may pass.
  if (crntCount < insteCount || crntInsteInterval < insteInterval) return;
  if (isPreInter) {
    if (PreInterManager* notice = PreInterManager::Instance(); notice != nullptr) notice->ShowDialog();
    announcedInterstitial_ = After(PreInterDelaySeconds, [this] { ShowInterstitial(); });
  } else {
    ShowInterstitial();
  }
  // Only the count restarts here, as soon as the request is made or scheduled. The timer is left
  // to resetInsteTimer and OnRewarded.
  crntCount = 0;
}

void AdManager::ShowInterstitial() {
  Tagged("ShowInterstitial called.");
  // Counts requests, not displays: it rises even without an interstitial manager.
  ++interstitialRequests_;
  if (insteManager != nullptr) insteManager->ShowInterstitial();
}

void AdManager::ShowRewardedAd(std::function<void()> rewardCallback) {
  Tagged("ShowRewardedAd called.");
  // Stored before the video is requested, so a payout reported during that call would already find
  // it. An earlier callback still waiting is replaced and never runs.
  callback = std::move(rewardCallback);
  if (rewardManager != nullptr) rewardManager->ShowRewardedAd();
}

void AdManager::OnRewarded() {
  Tagged("OnRewarded called.");
  if (AnalyticsManager* analytics = AnalyticsManager::Instance(); analytics != nullptr) analytics->logRewardImp();
  // With no callback left, after a scene load or a second report for one video, the reward is
  // still logged to analytics but the interstitial timer is not reset.
  if (!callback) return;
  // Taken out first: the payout may ask for the next video, whose callback must survive this one.
  std::function<void()> payout = std::exchange(callback, nullptr);
  payout();
  crntInsteInterval = 0.0F;
}

void AdManager::ShowBanner() {
  Tagged("ShowBanner called.");
  if (bannerManager != nullptr) bannerManager->ShowBanner();
}

void AdManager::HideBanner() {
  Tagged("HideBanner called.");
  if (bannerManager != nullptr) bannerManager->HideBanner();
}

void AdManager::ShowRectangle() {
  Tagged("ShowRectangle called.");
  if (rectanManager != nullptr) rectanManager->ShowRectangle();
}

void AdManager::HideRectangle() {
  Tagged("HideRectangle called.");
  if (rectanManager != nullptr) rectanManager->HideRectangle();
}

std::optional<float> AdManager::ParseInterval(std::string_view text) {
  text = Trimmed(text);
  std::size_t whole = 0;
  while (whole < text.size() && IsDigit(text[whole])) ++whole;
  // At least one digit must come before the point, so ".5" is refused. The limit of nine digits
  // counts leading zeros too.
  if (whole == 0 || whole > 9) return std::nullopt;
  if (whole < text.size()) {
    if (text[whole] != '.') return std::nullopt;
    std::size_t fraction = whole + 1;
    while (fraction < text.size() && IsDigit(text[fraction])) ++fraction;
    // A point needs digits after it and nothing beyond them: "20." and "20.5s" are both refused,
    // "20.5" passes.
    if (fraction == whole + 1 || fraction != text.size()) return std::nullopt;
  }
  // The text is known to be plain digits with at most one point by now, so the stream cannot stop
  // halfway through it.
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0.0;
  in >> value;
  return static_cast<float>(value);
}

bool AdManager::ApplyRemoteInsteInterval(std::string_view text) {
  const std::optional<float> seconds = ParseInterval(text);
  if (!seconds) {
    Log::Warning("[RemoteConfig] ad_interval: \"" + Printable(text) +
                 "\" は秒数として読めないので、広告の間隔は " + NumberText(insteInterval) + " 秒のままです");
    return false;
  }
  Log::Info("[RemoteConfig] ad_interval:" + NumberText(*seconds));
  // Reached only with a parsed value, and it takes effect at the next AddInsteCount. Zero is
  // accepted and removes the pause, leaving the count alone to decide.
  insteInterval = *seconds;
  return true;
}
