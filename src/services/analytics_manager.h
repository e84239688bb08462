#pragma once
#include <optional>
#include <string>

#include "platform/remote_config.h"
#include "state/singleton_component.h"

// Reports three advertisement events to the analytics service and reads three remote values at start. It lives for
// the whole app: the first one made keeps its object across scene loads, a later one removes itself.
//   AnalyticsManager::Instance()->logInterImp();  // sent only while IsLogging
//
// The remote "ad_interval" becomes AdManager's minimum pause between interstitials (`insteInterval`). A value that
// is not a plain non-negative number is logged and ignored: the pause in force stays. Only installations whose
// first-launch version label ("NEW_USER") equals the remote "app_ver" report events; the decision is taken right
// after a successful fetch has been applied, so a run whose fetch fails reports nothing.
class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
 public:
  static constexpr const char* NewUserKey = "NEW_USER";

  std::string ad_interval_key = "ad_interval";
  std::string app_ver_key = "app_ver";
  std::string user_string_key = "user_string";
  std::string APP_VER = "editor_default";
  std::string USER_STRING;
  bool remoteConfigIsReady = false;
  bool IsLogging = false;

  void logInterImp();
  void logInterClick();
  void logRewardImp();
  void ActivateLogging();
  bool RemoteConfigIsReady() const { return remoteConfigIsReady; }


 protected:
  void OnSingletonCreate() override;
  void OnStart() override;

 private:
  void OnFetchDone(RemoteFetchEnd end);
  void ApplyAdInterval(RemoteConfig& remote);
  void Send(const char* event, const char* parameter);
};
