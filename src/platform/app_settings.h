#pragma once
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/data_warnings.h"

// Bad settings data; the message names the file and the field.
class AppSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The publisher account's mediation settings: the service key and one ad unit per format. Empty in the shipped
// file; the real values come from the build's own settings file or from the environment.
struct AdMediationSettings {
  std::string sdkKey;
  std::string bannerAdUnitId;
  std::string mrecAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
};

// The app's identity and its outside-service settings, read from data/app_settings.json. No key lives in code.
class AppSettings {
 public:
  // Overrides the mediation key of the file when set and not empty, so a key never has to be committed.
  static constexpr const char* kSdkKeyVariable = "YAMIKIN_AD_SDK_KEY";
  // Override the ad unit of each format the same way (banner, medium rectangle, interstitial, rewarded).
  static constexpr const char* kBannerUnitVariable = "YAMIKIN_AD_BANNER_UNIT";
  static constexpr const char* kMrecUnitVariable = "YAMIKIN_AD_MREC_UNIT";
  static constexpr const char* kInterstitialUnitVariable = "YAMIKIN_AD_INTERSTITIAL_UNIT";
  static constexpr const char* kRewardedUnitVariable = "YAMIKIN_AD_REWARDED_UNIT";
  static constexpr std::size_t kSdkKeyLength = 86;
  static constexpr std::size_t kAdUnitIdLength = 16;

  // Reads the file and applies the environment override. Throws AppSettingsError.
  static AppSettings LoadFile(const std::filesystem::path& file);
  // The same from text; `sourceName` names the file in error messages; `sdkKeyOverride` may be null.
  static AppSettings Parse(std::string_view jsonText, const std::string& sourceName, const char* sdkKeyOverride);

  // Replaces each ad unit whose variable `lookup` gives (set and not empty); a value that is not 16 hexadecimal
  // digits throws AppSettingsError naming the variable. LoadFile applies it with the process environment.
  void ApplyAdUnitOverrides(const std::function<const char*(const char*)>& lookup);

  // The key as it may appear in a log line: its last four characters and its length, or "(none)".
  std::string MaskedSdkKey() const;
  // The store page the review request opens.
  std::string StorePageAddress() const { return "market://details?id=" + packageIdentifier; }

  std::string companyName;
  std::string productName;
  std::string packageIdentifier;
  // The name of the installation's data folder under the user's data home (DataFolder::DefaultPath).
  std::string dataFolderName;
  std::string versionLabel;
  AdMediationSettings ads;
  // Keys of the file that no setting reads (each also logged as it was found).
  DataWarnings warnings;
};
