#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What reaching an item's sales goal grants.
enum class RewardType : std::int32_t {
  指 = 0,              // fingers, the premium currency: + rewardValue
  取り立て量 = 1,      // units per collector in one collection: + 1
  お客の数 = 2,        // a shorter interval between shoppers: one fixed step
  ござに置ける数 = 3,  // units that fit on one selling mat: + rewardValue
  取り立て人の数 = 4,  // collectors: + 1
  開運のお守り = 5,    // the lucky charm
};

inline constexpr int kRewardTypeCount = 6;

// The enumerator's own text ("取り立て量"); "" for a value outside the enumeration.
std::string_view RewardTypeText(RewardType type);
std::optional<RewardType> ParseRewardType(std::string_view text);
