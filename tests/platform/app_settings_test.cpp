#include "platform/app_settings.h"

#include <gtest/gtest.h>

#include <map>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device.h"

namespace {

using nlohmann::json;

// Only a label here: Parse gets the text itself, and each expected message or warning starts with
// this name.
const std::string kSource = "app_settings.json";

// Each call parses a fresh object, so a test may change its copy freely. An empty key or ad unit
// is accepted, while a removed one is refused, as the bad-data table shows for
// interstitialAdUnitId.
json ValidSettings() {
  return json::parse(R"({
    "companyName": "Test Works", "productName": "yamikin", "packageIdentifier": "com.example.yamikin",
    "dataFolderName": "yamikin-test", "versionLabel": "1.0.0",
    "adMediation": {"sdkKey": "", "bannerAdUnitId": "0123456789abcdef", "mrecAdUnitId": "",
                    "interstitialAdUnitId": "", "rewardedAdUnitId": "FEDCBA9876543210"}
  })");
}

// The result has exactly the length Parse accepts: with 86 characters that is 82 fill characters
// and then "wxyz". The different tail shows which part of a key the mask reveals.
std::string Key(char fill) { return std::string(AppSettings::kSdkKeyLength - 4, fill) + "wxyz"; }

// A successful parse gives "(no error)", so a refusal that fails to happen shows up as readable
// text in the comparison. Exceptions of another type pass through and fail the test.
std::string ErrorOf(const std::string& text, const char* sdkKeyOverride = nullptr) {
  try {
    AppSettings::Parse(text, kSource, sdkKeyOverride);
  } catch (const AppSettingsError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(AppSettings, ShippedFileLoadsAndHoldsNoKey) {
  std::ifstream in(std::string(YAMIKIN_DEFAULT_ASSET_DIR) + "/app_settings.json");
  // Stops the test here, since an unopened stream would give empty text and the failure would then
  // look like a parse error.
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  // The null override keeps an environment key out, so the check for an empty key below is about
  // the file alone.
  const AppSettings settings = AppSettings::Parse(text.str(), kSource, nullptr);
  EXPECT_EQ(settings.productName, "yamikin");
  EXPECT_EQ(settings.dataFolderName, "yamikin");
  EXPECT_FALSE(settings.companyName.empty());
  EXPECT_TRUE(settings.ads.sdkKey.empty()) << "a mediation key must never be committed";
  EXPECT_TRUE(Device::IsAllowedAddress(settings.StorePageAddress()));
  // No warnings means that each key in the shipped file is a known field.
  EXPECT_EQ(settings.warnings.Lines(), std::vector<std::string>{});
}

// A misspelt key loads, but is named with its group, so the typo is found instead of silently doing nothing.
TEST(AppSettings, UnknownKeysAreNamedAndTheFileStillLoads) {
  json settings = ValidSettings();
  // Differs from the real field only in the case of its last letter. Had it been taken for that
  // field, the empty value would have replaced the 16-digit unit checked below.
  settings["adMediation"]["bannerAdUnitID"] = "";
  settings["storeKey"] = "x";
  const AppSettings loaded = AppSettings::Parse(settings.dump(), kSource, nullptr);
  EXPECT_EQ(loaded.ads.bannerAdUnitId, "0123456789abcdef");
  // The comparison is exact, so it also fixes the order: the top-level field comes before the one
  // inside the group, although it was added later.
  EXPECT_EQ(loaded.warnings.Lines(),
            (std::vector<std::string>{kSource + ": field \"storeKey\": not a known field; ignored",
                                      kSource + ": adMediation: field \"bannerAdUnitID\": not a known field; ignored"}));
}

TEST(AppSettings, BadDataIsReportedWithFileAndField) {
  struct Case {
    const char* pointer;  // JSON pointer of the field to change
    json value;           // null: remove the field
    const char* field;
  };
  const Case cases[] = {
      {"/companyName", nullptr, "companyName"},
      {"/companyName", "", "companyName"},
      {"/companyName", "Works/../..", "companyName"},
      {"/productName", 5, "productName"},
      {"/packageIdentifier", "com.example;rm", "packageIdentifier"},
      {"/packageIdentifier", "1com.example", "packageIdentifier"},
      {"/dataFolderName", nullptr, "dataFolderName"},
      {"/dataFolderName", "..", "dataFolderName"},
      {"/dataFolderName", "saves/yamikin", "dataFolderName"},
      {"/versionLabel", "", "versionLabel"},
      {"/adMediation", "key", "adMediation"},
      {"/adMediation/sdkKey", "short", "adMediation.sdkKey"},
      {"/adMediation/sdkKey", std::string(AppSettings::kSdkKeyLength, '!'), "adMediation.sdkKey"},
      {"/adMediation/bannerAdUnitId", "0123456789abcdeg", "adMediation.bannerAdUnitId"},
      {"/adMediation/rewardedAdUnitId", "0123", "adMediation.rewardedAdUnitId"},
      {"/adMediation/interstitialAdUnitId", nullptr, "adMediation.interstitialAdUnitId"},
  };
  for (const Case& c : cases) {
    json settings = ValidSettings();
    const json::json_pointer pointer(c.pointer);
    if (c.value.is_null()) {
      settings[pointer.parent_pointer()].erase(pointer.back());
    } else {
      settings[pointer] = c.value;
    }
    const std::string error = ErrorOf(settings.dump());
    EXPECT_EQ(error.rfind(kSource + ": field \"" + c.field + "\": ", 0), 0u) << c.pointer << " -> " << error;
  }
  EXPECT_EQ(ErrorOf("{\"companyName\": ").rfind(kSource + ": not valid JSON", 0), 0u);
  EXPECT_EQ(ErrorOf("{\"companyName\": 1e999}").rfind(kSource + ": not valid JSON", 0), 0u);
  EXPECT_EQ(ErrorOf("[]"), kSource + ": must hold one JSON object");
}

TEST(AppSettings, TheEnvironmentKeyReplacesTheFilesAndIsNeverShown) {
  json withFileKey = ValidSettings();
  withFileKey["adMediation"]["sdkKey"] = Key('a');
  const std::string environmentKey = Key('b');

  // An empty override counts as none, so a variable that is set but blank can't wipe the key in
  // the file.
  const AppSettings fromFile = AppSettings::Parse(withFileKey.dump(), kSource, "");
  EXPECT_EQ(fromFile.ads.sdkKey, Key('a')) << "an empty variable changes nothing";
  const AppSettings settings = AppSettings::Parse(withFileKey.dump(), kSource, environmentKey.c_str());
  EXPECT_EQ(settings.ads.sdkKey, environmentKey);
  // Only the last four characters and the length are shown; the stars don't stand for the number
  // of hidden characters.
  EXPECT_EQ(settings.MaskedSdkKey(), "****wxyz (86 characters)");
  EXPECT_EQ(AppSettings::Parse(ValidSettings().dump(), kSource, nullptr).MaskedSdkKey(), "(none)");

  // Keeps the full length, 85 letters and a space, so the refusal must come from the character and
  // not from the length.
  const std::string badKey = std::string(AppSettings::kSdkKeyLength - 1, 'c') + " ";
  const std::string error = ErrorOf(ValidSettings().dump(), badKey.c_str());
  // The file's own key is fine here, so the message has to point at the variable that supplied the
  // bad one.
  EXPECT_NE(error.find(AppSettings::kSdkKeyVariable), std::string::npos) << error;
  EXPECT_EQ(error.find("ccc"), std::string::npos) << "the key must not appear in the message";
}

// Each format's unit can come from the environment; a bad one is refused by its variable's name, never echoed.
TEST(AppSettings, TheEnvironmentUnitsReplaceTheFilesAndBadOnesAreRefused) {
  AppSettings settings = AppSettings::Parse(ValidSettings().dump(), kSource, nullptr);
  const std::map<std::string, std::string> environment = {
      {AppSettings::kBannerUnitVariable, "0123456789abcdef"},
      {AppSettings::kRewardedUnitVariable, "FEDCBA9876543210"},
      {AppSettings::kMrecUnitVariable, ""}};
  const std::string mrecBefore = settings.ads.mrecAdUnitId;
  // The lookup is passed in, so the test needs no real environment variables. Null stands for an
  // unset variable, and the returned pointers stay valid because the map outlives the call.
  settings.ApplyAdUnitOverrides([&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
  EXPECT_EQ(settings.ads.bannerAdUnitId, "0123456789abcdef");
  EXPECT_EQ(settings.ads.rewardedAdUnitId, "FEDCBA9876543210");
  EXPECT_EQ(settings.ads.mrecAdUnitId, mrecBefore) << "an empty variable changes nothing";

  // One digit short, one wrong digit at the right length, and one digit too many: 15, 16 and 17
  // characters.
  for (const char* bad : {"0123456789abcde", "0123456789abcdeg", "0123456789abcdef0"}) {
    try {
      settings.ApplyAdUnitOverrides([bad](const char* name) -> const char* {
        return std::string(name) == AppSettings::kInterstitialUnitVariable ? bad : nullptr;
      });
      // Unlike FAIL, this doesn't leave the test, so the remaining bad values are still tried.
      ADD_FAILURE() << "expected a refusal of " << bad;
    } catch (const AppSettingsError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(AppSettings::kInterstitialUnitVariable), std::string::npos) << message;
      // These 15 characters begin all three bad values, so one search finds any of them echoed
      // whole.
      EXPECT_EQ(message.find("0123456789abcde"), std::string::npos) << "the value must not appear: " << message;
    }
  }
}

TEST(AppSettings, AMissingFileIsNamed) {
  try {
    AppSettings::LoadFile("no_such_dir/app_settings.json");
    FAIL() << "expected an error";
  } catch (const AppSettingsError& error) {
    // The whole message is compared: the path just as it was passed in, then the reason.
    EXPECT_EQ(std::string(error.what()), "no_such_dir/app_settings.json: cannot be read");
  }
}

}  // namespace
