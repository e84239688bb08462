/*
 * Converts between district values and their on-screen names through one table indexed by
 * enumerator value, so the order of `kTexts` must match the enumeration.
 */
#include "catalogue/area_name.h"

namespace {

constexpr std::array<std::string_view, kAreaNameCount> kTexts = {
    "新宿", "渋谷", "原宿", "六本木", "池袋",   "浅草", "上野", "秋葉原",
    "銀座", "新橋", "浦安", "船橋",   "お台場", "横浜", "湘南", "横須賀",
};

}  // namespace

const std::array<AreaName, kAreaNameCount>& AllAreaNames() {
  static const std::array<AreaName, kAreaNameCount> names = [] {
    std::array<AreaName, kAreaNameCount> all{};
    // The cast relies on the enumerators running from 0 without gaps.
    for (int i = 0; i < kAreaNameCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<AreaName>(i);
    return all;
  }();
  return names;
}

std::string_view AreaNameText(AreaName name) {
  const auto index = static_cast<std::int32_t>(name);
  // A district cast from a saved number can lie outside 0 to 15, so the range is tested before
  // indexing.
  if (index < 0 || index >= kAreaNameCount) return {};
  return kTexts[static_cast<std::size_t>(index)];
}

std::optional<AreaName> ParseAreaName(std::string_view text) {
  for (int i = 0; i < kAreaNameCount; ++i) {
    if (kTexts[static_cast<std::size_t>(i)] == text) return static_cast<AreaName>(i);
  }
  return std::nullopt;
}
