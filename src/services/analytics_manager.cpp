/*
 * Decides at start whether this installation reports advertisement events, and sends them if so.
 * The start stores a version label on first launch, hands the remote service its defaults and
 * begins a fetch; the answer comes back later through a callback. When the service's last status
 * is a success, the fetched values replace the interval, the version and the user string, and only
 * then is the stored label compared with the version. The outcome is one flag that each event
 * passes through on its way to the analytics service.
 */
#include "services/analytics_manager.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/analytics.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/ad_manager.h"
#include "state/save_store.h"

namespace {

std::string Number(double value) {
  std::ostringstream out;
  // Default stream formatting drops a trailing ".0", so a pause of 20.0 becomes "20".
  out << value;
  return out.str();
}

std::string Joined(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : ",") + key;
  return text;
}

}  // namespace

void AnalyticsManager::OnSingletonCreate() { gameObject().KeepAcrossLoads(); }

void AnalyticsManager::OnStart() {
  // Written only while nothing is stored, so later launches keep the label of the first one. It
  // has to happen before a fetch replaces APP_VER with the remote value, or the stored label would
  // be the remote one.
  if (SaveStore::GetString(NewUserKey).empty()) SaveStore::SetString(NewUserKey, APP_VER);
  float pause = 20.0F;
  if (AdManager* ads = AdManager::Instance(); ads != nullptr) pause = ads->insteInterval;
  RemoteConfig& remote = engine().remoteConfig();
  // The pause already in force serves as the default for the interval.
  remote.SetDefaults({{ad_interval_key, Number(pause)}, {app_ver_key, "device_default"}, {user_string_key, ""}});
  Log::Info("Fetching data...");
  // The fetch may answer after this object is gone; the callback then finds no manager behind the
  // handle and drops the answer.
  const ObjectHandle<AnalyticsManager> self = gameObject().HandleOf(this);
  remote.Fetch(0.0, [self](RemoteFetchEnd end) {
    if (AnalyticsManager* manager = self.Get(); manager != nullptr) manager->OnFetchDone(end);
  });
}

void AnalyticsManager::OnFetchDone(RemoteFetchEnd end) {
  if (end == RemoteFetchEnd::Canceled) {
    Log::Info("Fetch canceled.");
  } else if (end == RemoteFetchEnd::Faulted) {
    Log::Info("Fetch encountered an error.");
  } else {
    Log::Info("Fetch completed successfully!");
  }
  // What happens next depends on the status the service recorded, not on `end`, which is only
  // logged above.
  RemoteConfig& remote = engine().remoteConfig();
  const RemoteFetchInfo info = remote.Info();
  switch (info.lastStatus) {
    case RemoteFetchStatus::Success:
      // Comes ahead of the reads below, which are meant to see the values just fetched.
      remote.Activate();
      Log::Info("Remote data loaded and ready (last fetch time " + info.lastFetchTime.ToDisplayText() + ").");
      remoteConfigIsReady = true;
      Log::Info("[RemoteConfig] Current Keys:" + Joined(remote.Keys()));
      ApplyAdInterval(remote);
      APP_VER = remote.Value(app_ver_key);
      Log::Info("[RemoteConfig] app_ver:" + APP_VER);
      USER_STRING = remote.Value(user_string_key);
      Log::Info("[RemoteConfig] user_string:" + USER_STRING);
      // Must follow the assignment to APP_VER, because the comparison uses the remote version and
      // not the built-in label.
      ActivateLogging();
      break;
    case RemoteFetchStatus::Failure:
      if (info.failure == RemoteFetchFailure::Throttled) {
        Log::Info("Fetch throttled until " + info.throttledUntil.ToDisplayText());
      } else if (info.failure == RemoteFetchFailure::Error) {
        Log::Info("Fetch failed for unknown reason");
      }
      break;
    case RemoteFetchStatus::Pending:
      Log::Info("Latest Fetch call still pending.");
      break;
  }
}

void AnalyticsManager::ApplyAdInterval(RemoteConfig& remote) {
  // The advertisement manager owns the pause and decides which texts are a number of seconds.
  if (AdManager* ads = AdManager::Instance(); ads != nullptr) ads->ApplyRemoteInsteInterval(remote.Value(ad_interval_key));
}

void AnalyticsManager::ActivateLogging() {
  if (!SaveStore::HasKey(NewUserKey)) return;
  const std::string firstVersion = SaveStore::GetString(NewUserKey);
  // A stored label "1.2" with a remote version "1.2" turns reporting on; a remote "1.3" turns it
  // off.
  IsLogging = firstVersion == APP_VER;
  Log::Info("FLAG:" + firstVersion + " APP_VER:" + APP_VER);
  if (IsLogging) Log::Info("ログ有効:" + APP_VER);
}

void AnalyticsManager::Send(const char* event, const char* parameter) {
  // The flag starts false, so an event raised before the fetch has been applied is dropped, not
  // kept for later.
  if (IsLogging) engine().analytics().LogEvent(event, parameter, 1);
}

void AnalyticsManager::logInterImp() { Send("INTER_IMP", "interImp"); }
void AnalyticsManager::logInterClick() { Send("INTER_CLICK", "interClick"); }
void AnalyticsManager::logRewardImp() { Send("REWARD_IMP", "rewardImp"); }
