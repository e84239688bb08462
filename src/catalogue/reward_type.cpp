/*
 * Converts between reward types and their texts through one table, so both directions agree;
 * parsing needs an exact match.
 */
#include "catalogue/reward_type.h"

namespace {

// Indexed by the enumerator's number, so the order must stay that of RewardType: index 1 is
// "取り立て量".
constexpr std::array<std::string_view, kRewardTypeCount> kTexts = {
    "指", "取り立て量", "お客の数", "ござに置ける数", "取り立て人の数", "開運のお守り",
};

}  // namespace

std::string_view RewardTypeText(RewardType type) {
  const auto index = static_cast<std::int32_t>(type);
  if (index < 0 || index >= kRewardTypeCount) return {};
  return kTexts[static_cast<std::size_t>(index)];
}

std::optional<RewardType> ParseRewardType(std::string_view text) {
  for (int i = 0; i < kRewardTypeCount; ++i) {
    if (kTexts[static_cast<std::size_t>(i)] == text) return static_cast<RewardType>(i);
  }
  return std::nullopt;
}
