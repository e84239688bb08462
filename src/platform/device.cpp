/*
 * Decides which texts may be handed to the system as addresses, and makes a text printable for a
 * log. IsAllowedAddress picks the rule by a case-sensitive prefix: what follows the store prefix
 * must be a package identifier, while an https address is split into a host and a tail, each
 * checked byte by byte. The checks list what is accepted and refuse the rest.
 */
#include "platform/device.h"

namespace {
constexpr std::string_view kStorePrefix = "market://details?id=";
constexpr std::string_view kHttpsPrefix = "https://";
constexpr std::size_t kMaxAddressLength = 2048;

bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// A package identifier: dot-separated segments of letters, digits and underscores, each starting with a letter.
bool IsPackageIdentifier(std::string_view id) {
  if (id.empty()) return false;
  // True while the next character must open a segment. "a..b" fails at the second dot, "com.1up"
  // at the digit, and "a." at the end, where the flag is still set.
  bool segmentStart = true;
  for (char c : id) {
    if (c == '.') {
      if (segmentStart) return false;
      segmentStart = true;
      continue;
    }
    if (segmentStart && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    if (!IsAsciiAlnum(c) && c != '_') return false;
    segmentStart = false;
  }
  return !segmentStart;
}

// Host names only (no user part, no port tricks beyond digits): letters, digits, '-' and '.'.
bool IsHostName(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host) {
    if (!IsAsciiAlnum(c) && c != '-' && c != '.') return false;
  }
  return true;
}

// Path, query and fragment characters that mean nothing to a shell; anything else must be percent-encoded.
bool IsSafeUrlCharacter(char c) {
  if (IsAsciiAlnum(c)) return true;
  switch (c) {
    case '-': case '.': case '_': case '~': case '/': case '?': case '=': case '%': case '+': case ',': case ':':
    case '#': case '@':
      return true;
    default:
      return false;
  }
}

bool IsHttpsAddress(std::string_view address) {
  std::string_view rest = address.substr(kHttpsPrefix.size());
  const std::size_t hostEnd = rest.find_first_of("/?#");
  if (!IsHostName(rest.substr(0, hostEnd))) return false;
  if (hostEnd == std::string_view::npos) return true;
  for (char c : rest.substr(hostEnd)) {
    if (!IsSafeUrlCharacter(c)) return false;
  }
  return true;
}
}  // namespace

bool Device::IsAllowedAddress(std::string_view address) {
  if (address.size() > kMaxAddressLength) return false;
  if (address.substr(0, kStorePrefix.size()) == kStorePrefix) {
    return IsPackageIdentifier(address.substr(kStorePrefix.size()));
  }
  if (address.substr(0, kHttpsPrefix.size()) == kHttpsPrefix) return IsHttpsAddress(address);
  return false;
}

std::string Device::Printable(std::string_view address) {
  constexpr std::size_t kShown = 120;
  std::string text;
  for (char c : address.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    text.push_back(byte >= 0x20 && byte < 0x7f ? c : '?');
  }
  if (address.size() > kShown) text += "...";
  return text;
}
