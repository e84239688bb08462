#include "platform/local_remote_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/log.h"

void LocalRemoteConfig::LoadConsoleFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  const std::string name = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in || std::filesystem::is_directory(file, error)) {
    Log::Warning("[LocalRemoteConfig] " + name + ": cannot be read; the console keeps its values");
    return;
  }
  nlohmann::json values;
  try {
    values = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    Log::Warning("[LocalRemoteConfig] " + name + ": not JSON (" + e.what() + "); the console keeps its values");
    return;
  }
  if (!values.is_object()) {
    Log::Warning("[LocalRemoteConfig] " + name + ": expected an object of key: value, got " + values.dump());
    return;
  }
  for (const auto& [key, value] : values.items()) {
    if (value.is_string()) {
      SetValue(key, value.get<std::string>());
    } else if (value.is_number()) {
      // A number is kept as its JSON text, so 45 becomes "45" and 1.0 becomes "1.0".
      SetValue(key, value.dump());
    } else {
      Log::Warning("[LocalRemoteConfig] " + name + ": field \"" + key + "\": expected text or a number, got " +
                   value.dump() + "; skipped");
    }
  }
  record_.push_back("console " + name);
}

void LocalRemoteConfig::Fetch(double cacheAgeSeconds, FetchListener onDone) {
  record_.emplace_back("fetch");
  info_.lastStatus = RemoteFetchStatus::Pending;
  pending_.push_back({cacheAgeSeconds, std::move(onDone)});
}

void LocalRemoteConfig::Step(double) {
  std::vector<PendingFetch> fetches;
  // A Fetch made inside a listener joins the emptied queue and ends at the next Step.
  fetches.swap(pending_);
  for (const PendingFetch& fetch : fetches) {
    const RemoteFetchEnd end = Finish(fetch);
    const FetchListener onDone = fetch.onDone;
    if (onDone) onDone(end);
  }
}

RemoteFetchEnd LocalRemoteConfig::Finish(const PendingFetch& fetch) {
  const DateTime now = clock_.Now();
  const RemoteFetchOutcome outcome = std::exchange(nextOutcome_, RemoteFetchOutcome::Ok);
  // A clock set back since the last fetch leaves its age below zero: no age at all, so the cache is not trusted.
  const double age = now.SecondsSince(info_.lastFetchTime);
  if (everFetched_ && fetch.cacheAgeSeconds > 0.0 && age >= 0.0 && age < fetch.cacheAgeSeconds) {
    // Young enough: answered from the cache without asking the server.
    record_.emplace_back("fetch ok (cached)");
    info_.lastStatus = RemoteFetchStatus::Success;
    info_.failure = RemoteFetchFailure::None;
    return RemoteFetchEnd::Completed;
  }
  // A throttle seen over is forgotten, so a clock set back later does not bring it back; one in force never
  // outlasts its length from now, whatever the clock did since it began.
  if (!(now < info_.throttledUntil)) {
    info_.throttledUntil = DateTime();
  } else if (info_.throttledUntil.SecondsSince(now) > throttleSeconds_) {
    info_.throttledUntil = now.AddSeconds(throttleSeconds_);
  }
  if (outcome == RemoteFetchOutcome::Throttle || now < info_.throttledUntil) {
    if (!(now < info_.throttledUntil)) info_.throttledUntil = now.AddSeconds(throttleSeconds_);
    record_.emplace_back("fetch throttled");
    info_.lastStatus = RemoteFetchStatus::Failure;
    info_.failure = RemoteFetchFailure::Throttled;
    return RemoteFetchEnd::Faulted;
  }
  if (outcome == RemoteFetchOutcome::Fail || !device_.IsNetworkReachable()) {
    record_.emplace_back("fetch failed");
    info_.lastStatus = RemoteFetchStatus::Failure;
    info_.failure = RemoteFetchFailure::Error;
    return RemoteFetchEnd::Faulted;
  }
  record_.emplace_back("fetch ok");
  fetched_ = server_;
  everFetched_ = true;
  info_.lastStatus = RemoteFetchStatus::Success;
  info_.failure = RemoteFetchFailure::None;
  info_.lastFetchTime = now;
  return RemoteFetchEnd::Completed;
}

bool LocalRemoteConfig::Activate() {
  if (!fetched_) return false;
  record_.emplace_back("activate");
  // Compared before the move takes the fetched values away. Activating values equal to those in
  // force returns false, the same as having nothing to activate.
  const bool changed = *fetched_ != active_;
  active_ = std::move(*fetched_);
  fetched_.reset();
  return changed;
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
  std::set<std::string> keys;
  for (const auto& entry : defaults_) keys.insert(entry.first);
  for (const auto& entry : active_) keys.insert(entry.first);
  return {keys.begin(), keys.end()};
}

std::string LocalRemoteConfig::Value(const std::string& key) const {
  if (const auto active = active_.find(key); active != active_.end()) return active->second;
  if (const auto fallback = defaults_.find(key); fallback != defaults_.end()) return fallback->second;
  // A key in neither map gives empty text, which the caller cannot tell from a value that is
  // empty.
  return {};
}
