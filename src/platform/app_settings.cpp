#include "platform/app_settings.h"

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/device.h"

namespace {
using nlohmann::json;

class FieldReader {
 public:
  FieldReader(const std::string& source, const json& object, std::string prefix)
      : source_(source), object_(object), prefix_(std::move(prefix)) {}

  // With the prefix "adMediation." and the field "sdkKey", the message names "adMediation.sdkKey".
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw AppSettingsError(source_ + ": field \"" + prefix_ + field + "\": " + problem);
  }

  // A key the game does not know is most likely a typo: it is named in the log, and the file still loads.
  void WarnUnknown(std::initializer_list<const char*> known, DataWarnings& warnings) const {
    // Drops the trailing dot: "adMediation." is reported as the group "adMediation", the top level
    // as an empty one.
    const std::string group = prefix_.empty() ? "" : prefix_.substr(0, prefix_.size() - 1);
    for (const auto& entry : object_.items()) {
      bool isKnown = false;
      for (const char* name : known) isKnown = isKnown || entry.key() == name;
      if (!isKnown) warnings.UnknownKey(source_, group, entry.key());
    }
  }

  // The reference points into the parsed document and is valid only while that lives. Fail throws,
  // so the end iterator is never dereferenced.
  const json& Member(const std::string& field) const {
    const auto found = object_.find(field);
    if (found == object_.end()) Fail(field, "is missing");
    return *found;
  }

  std::string Text(const std::string& field) const {
    const json& value = Member(field);
    if (!value.is_string()) Fail(field, "must be a text");
    return value.get<std::string>();
  }

  std::string Prefixed(const std::string& field) const { return prefix_ + field; }

 private:
  // Both references are borrowed: the source name and the JSON object must outlive the reader.
  const std::string& source_;
  const json& object_;
  std::string prefix_;
};

bool HasControlCharacter(std::string_view text) {
  for (char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
    // compare below 0x20 and Japanese names would be refused.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return true;
  }
  return false;
}

// Company and product names make up the save file's name, and the data folder name is a folder's, so each must be
// usable as one.
void CheckFileNamePart(const FieldReader& reader, const std::string& field, const std::string& value) {
  if (value.empty()) reader.Fail(field, "must not be empty");
  // The limit counts bytes, not characters: at three UTF-8 bytes each, 33 kana (99 bytes) fit and
  // 34 do not.
  if (value.size() > 100) reader.Fail(field, "must be at most 100 bytes");
  if (HasControlCharacter(value) || value.find_first_of("/\\:*?\"<>|") != std::string::npos || value == "." ||
      value == "..") {
    reader.Fail(field, "must be usable in a file name (no control characters, slashes or / \\ : * ? \" < > |)");
  }
}

// Spelled-out ranges keep the answer independent of the locale, unlike std::isalnum.
bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Never repeats the key itself: the message may end up in a log.
std::string SdkKeyProblem(std::string_view key) {
  if (key.size() != AppSettings::kSdkKeyLength) {
    return "must be empty or exactly " + std::to_string(AppSettings::kSdkKeyLength) + " characters (got " +
           std::to_string(key.size()) + ")";
  }
  for (char c : key) {
    if (!IsKeyCharacter(c)) return "may hold only letters, digits, '-' and '_'";
  }
  // Empty means the key is acceptable; each caller puts its own field or variable name in front of
  // a problem.
  return {};
}

// The length seeds the result, so an empty value is not an identifier; callers that accept empty
// test for it first.
bool IsAdUnitId(std::string_view value) {
  bool hex = value.size() == AppSettings::kAdUnitIdLength;
  for (char c : value) hex = hex && IsHexDigit(c);
  return hex;
}

void CheckAdUnitId(const FieldReader& reader, const std::string& field, const std::string& value) {
  if (value.empty()) return;
  if (!IsAdUnitId(value)) {
    reader.Fail(field, "must be empty or " + std::to_string(AppSettings::kAdUnitIdLength) + " hexadecimal digits");
  }
}

// All five keys must be present, even if empty, because Text fails on a missing field.
AdMediationSettings ReadAds(const std::string& source, const json& object, DataWarnings& warnings) {
  const FieldReader reader(source, object, "adMediation.");
  reader.WarnUnknown({"sdkKey", "bannerAdUnitId", "mrecAdUnitId", "interstitialAdUnitId", "rewardedAdUnitId"},
                     warnings);
  AdMediationSettings ads;
  ads.sdkKey = reader.Text("sdkKey");
  if (!ads.sdkKey.empty()) {
    const std::string problem = SdkKeyProblem(ads.sdkKey);
    if (!problem.empty()) reader.Fail("sdkKey", problem);
  }
  ads.bannerAdUnitId = reader.Text("bannerAdUnitId");
  ads.mrecAdUnitId = reader.Text("mrecAdUnitId");
  ads.interstitialAdUnitId = reader.Text("interstitialAdUnitId");
  ads.rewardedAdUnitId = reader.Text("rewardedAdUnitId");
  // The units are checked only after all four are read, so a missing one is reported ahead of a
  // malformed one.
  CheckAdUnitId(reader, "bannerAdUnitId", ads.bannerAdUnitId);
  CheckAdUnitId(reader, "mrecAdUnitId", ads.mrecAdUnitId);
  CheckAdUnitId(reader, "interstitialAdUnitId", ads.interstitialAdUnitId);
  CheckAdUnitId(reader, "rewardedAdUnitId", ads.rewardedAdUnitId);
  return ads;
}
}  // namespace

AppSettings AppSettings::Parse(std::string_view jsonText, const std::string& sourceName, const char* sdkKeyOverride) {
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::parse_error& error) {
    throw AppSettingsError(sourceName + ": not valid JSON (at byte " + std::to_string(error.byte) + ")");
  } catch (const json::out_of_range& error) {
    // A number beyond every double ("1e999") is refused by the parser with an error of its own kind.
    throw AppSettingsError(sourceName + ": not valid JSON (" + error.what() + ")");
  }
  if (!root.is_object()) throw AppSettingsError(sourceName + ": must hold one JSON object");

  const FieldReader reader(sourceName, root, "");
  AppSettings settings;
  reader.WarnUnknown(
      {"companyName", "productName", "packageIdentifier", "dataFolderName", "versionLabel", "adMediation"},
      settings.warnings);
  settings.companyName = reader.Text("companyName");
  CheckFileNamePart(reader, "companyName", settings.companyName);
  settings.productName = reader.Text("productName");
  CheckFileNamePart(reader, "productName", settings.productName);
  settings.packageIdentifier = reader.Text("packageIdentifier");
  // The identifier ends up in the store link, so it must pass the same check as every opened address.
  if (!Device::IsAllowedAddress(settings.StorePageAddress())) {
    reader.Fail("packageIdentifier", "must be dot-separated names of letters, digits and '_', each starting with a "
                                     "letter (e.g. com.example.game)");
  }
  settings.dataFolderName = reader.Text("dataFolderName");
  CheckFileNamePart(reader, "dataFolderName", settings.dataFolderName);
  settings.versionLabel = reader.Text("versionLabel");
  if (settings.versionLabel.empty() || HasControlCharacter(settings.versionLabel)) {
    reader.Fail("versionLabel", "must be a non-empty text without control characters");
  }
  const json& ads = reader.Member("adMediation");
  if (!ads.is_object()) reader.Fail("adMediation", "must be an object");
  settings.ads = ReadAds(sourceName, ads, settings.warnings);

  if (sdkKeyOverride != nullptr && *sdkKeyOverride != '\0') {
    const std::string problem = SdkKeyProblem(sdkKeyOverride);
    if (!problem.empty()) {
      throw AppSettingsError(std::string("environment variable ") + kSdkKeyVariable + ": " + problem);
    }
    settings.ads.sdkKey = sdkKeyOverride;
  }
  return settings;
}

AppSettings AppSettings::LoadFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes unchanged, so the position in a parse error matches the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AppSettingsError(file.string() + ": cannot be read");
  std::ostringstream text;
  // An empty file leaves the text empty, which Parse refuses as invalid JSON.
  text << in.rdbuf();
  AppSettings settings = Parse(text.str(), file.string(), std::getenv(kSdkKeyVariable));
  settings.ApplyAdUnitOverrides([](const char* name) { return std::getenv(name); });
  return settings;
}

void AppSettings::ApplyAdUnitOverrides(const std::function<const char*(const char*)>& lookup) {
  // Each pair ties a variable to the member it overwrites. They are handled in this order, so when
  // one throws, the units before it have already been replaced.
  const std::pair<const char*, std::string*> units[] = {{kBannerUnitVariable, &ads.bannerAdUnitId},
                                                        {kMrecUnitVariable, &ads.mrecAdUnitId},
                                                        {kInterstitialUnitVariable, &ads.interstitialAdUnitId},
                                                        {kRewardedUnitVariable, &ads.rewardedAdUnitId}};
  for (const auto& [variable, unit] : units) {
    const char* value = lookup(variable);
    if (value == nullptr || *value == '\0') continue;
    // The value is never repeated: unit identifiers stay out of logs.
    if (!IsAdUnitId(value)) {
      throw AppSettingsError(std::string("environment variable ") + variable + ": must be " +
                             std::to_string(kAdUnitIdLength) + " hexadecimal digits");
    }
    *unit = value;
  }
}

std::string AppSettings::MaskedSdkKey() const {
  const std::string& key = ads.sdkKey;
  if (key.empty()) return "(none)";
  // Short keys show no characters at all: with 0, substr starts at the end and adds nothing, so 12
  // characters give "**** (12 characters)", while a full 86-character key shows its last four.
  const std::size_t shown = key.size() >= 16 ? 4 : 0;
  return "****" + key.substr(key.size() - shown) + " (" + std::to_string(key.size()) + " characters)";
}
