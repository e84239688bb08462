#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/date_time.h"

// How the last fetch stands.
enum class RemoteFetchStatus { Success, Failure, Pending };
// Why the last fetch failed.
enum class RemoteFetchFailure { None, Invalid, Throttled, Error };
// How a fetch request itself ended, as its completion reports it.
enum class RemoteFetchEnd { Completed, Canceled, Faulted };

struct RemoteFetchInfo {
  RemoteFetchStatus lastStatus = RemoteFetchStatus::Pending;
  RemoteFetchFailure failure = RemoteFetchFailure::None;
  DateTime throttledUntil;  // fetching is refused before this moment
  DateTime lastFetchTime;   // the last successful fetch
};

// The remote configuration service. Values are text; the game converts what it needs. A value read before any
// fetched value has been activated is the default given by SetDefaults (empty text for an unknown key).
class RemoteConfig {
 public:
  using FetchListener = std::function<void(RemoteFetchEnd)>;

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
  // Asks the server, unless a successful fetch is younger than cacheAgeSeconds (0: always ask). The listener runs
  // on the frame-loop thread once the fetch has ended, never from inside this call.
  virtual void Fetch(double cacheAgeSeconds, FetchListener onDone) = 0;
  // Puts the last fetched values in force; false when there was nothing new to activate.
  virtual bool Activate() = 0;
  virtual RemoteFetchInfo Info() const = 0;
  // Every key with a default or an active value, in sorted order.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::string Value(const std::string& key) const = 0;
};
