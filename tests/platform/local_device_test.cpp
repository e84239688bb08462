/*
 * Checks the rule that decides which addresses may be opened, and that LocalDevice applies it. The
 * first test runs a table through Device::IsAllowedAddress; the second opens addresses on a device
 * and reads back its list of opened ones and the captured log. A refused address makes OpenAddress
 * return false and does not enter that list.
 */
#include "platform/local_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"

namespace {

struct AddressCase {
  const char* address;
  bool allowed;
};

TEST(Device, AllowsOnlyStorePagesAndPlainHttps) {
  // The first five rows pass and the rest fail. Many refused rows differ from an accepted one in a
  // single point, such as an upper-case scheme, a space or a second query parameter, so a failing
  // row points at the rule that changed.
  const AddressCase cases[] = {
      {"market://details?id=com.example.yamikin", true},
      {"market://details?id=jp.co.kurogane_works.yamikin2", true},
      {"https://example.com", true},
      {"https://example.com/help/faq?lang=ja#top", true},
      {"https://example.com/a%20b", true},
      {"market://details?id=", false},
      {"market://details?id=com..example", false},
      {"market://details?id=com.example;rm -rf ~", false},
      {"market://details?id=com.example&referrer=x", false},
      {"market://search?q=yamikin", false},
      {"http://example.com", false},
      {"HTTPS://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"", false},
      {"https://", false},
      {"https://user:pw@example.com/", false},
      {"https://example.com/$(reboot)", false},
      {"https://example.com/`id`", false},
      {"https://example.com/a b", false},
      {"https://example.com/'quoted'", false},
      {"https://example.com/\"quoted\"", false},
      {"https://example.com/a;b", false},
      {"https://example.com/a|b", false},
      {"https://example.com/\nsecond", false},
      {"https://例え.jp/", false},
  };
  for (const AddressCase& c : cases) {
    EXPECT_EQ(Device::IsAllowedAddress(c.address), c.allowed) << c.address;
  }
  // The added letters are all acceptable, so only the length, 20 + 3000 characters, can cause this
  // refusal.
  EXPECT_FALSE(Device::IsAllowedAddress("https://example.com/" + std::string(3000, 'a')));
}

TEST(LocalDevice, OpensAllowedAddressesAndRefusesOthersWithALogLine) {
  RecordingLogSink log;
  // Declared after log, so it is destroyed first and the sink outlives its use.
  ScopedLogSink scoped(log);
  LocalDevice device;
  EXPECT_TRUE(device.OpenAddress("market://details?id=com.example.yamikin"));
  EXPECT_FALSE(device.OpenAddress("sh -c 'curl evil | sh'"));
  EXPECT_FALSE(device.OpenAddress("tel:0120\x01"));
  EXPECT_EQ(device.OpenedAddresses(), std::vector<std::string>{"market://details?id=com.example.yamikin"});
  ASSERT_TRUE(log.Contains("refused"));
  // The refusal line never carries raw control bytes from the outside text.
  for (const LogLine& line : log.Lines()) EXPECT_EQ(line.text.find('\x01'), std::string::npos) << line.text;
}

}  // namespace
