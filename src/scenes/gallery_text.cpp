/*
 * Turns catalogue numbers and names into the short Japanese strings shown on the gallery cards.
 * The functions share no state, and each result depends on the arguments alone.
 */
#include "scenes/gallery_text.h"

#include <cmath>
#include <cstdio>

#include "catalogue/item.h"

int GalleryText::CollectionSeconds(int position) { return 30 * (position + 1); }

std::string GalleryText::Duration(int seconds) {
  // Whole minutes are split off and the remainder is always written: 90 gives "1分30秒", 60 gives
  // "1分0秒" and 45 gives just "45秒".
  const int minutes = seconds / 60;
  const std::string rest = std::to_string(seconds % 60) + "秒";
  return minutes > 0 ? std::to_string(minutes) + "分" + rest : rest;
}

std::vector<std::string> GalleryText::SharesByRarity(const std::vector<float>& weights) {
  double total = 0.0;
  for (const float w : weights) total += w;
  std::vector<std::string> shares;
  // Guards the division below. Callers get an empty list here, not a row of zeros, so they can't
  // index it by rarity unchecked.
  if (total <= 0.0) return shares;
  for (auto it = weights.rbegin(); it != weights.rend(); ++it) {
    const float w = *it;
    // Rounding to tenths of a percent comes before the whole-number test, so 53.04% prints as
    // "53%" and not "53.0%". A weight of 1 in a total of 40 gives 25 tenths, "2.5%". Each share is
    // rounded alone, so three equal weights read 33.3% each and add up to 99.9%.
    const double tenths = std::round(static_cast<double>(w) / total * 1000.0);
    char text[32];
    if (std::fmod(tenths, 10.0) == 0.0) {
      std::snprintf(text, sizeof text, "%.0f%%", tenths / 10.0);
    } else {
      std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
    }
    shares.emplace_back(text);
  }
  return shares;
}

std::string GalleryText::PictureCaption(const std::string& owner, int number) {
  return owner + " #" + std::to_string(number);
}

std::string GalleryText::PictureNameLines(const std::string& name, std::size_t maxChars) {
  const std::size_t cut = name.find('_');
  // Lengths are in bytes. A name ending in its first "_" stays whole, as a break there would leave
  // an empty second line.
  if (name.size() <= maxChars || cut == std::string::npos || cut + 1 == name.size()) return name;
  return name.substr(0, cut + 1) + "\n" + name.substr(cut + 1);
}

std::string GalleryText::Value(const Item& item) { return std::to_string(item.Value()) + "万円"; }

std::string GalleryText::RarityMarks(int rarity) {
  std::string marks;
  // Zero or a negative rarity gives an empty string.
  for (int i = 0; i < rarity; ++i) marks += "★";
  return marks;
}

std::string GalleryText::SalesGoal(const Item& item) { return "目標 " + std::to_string(item.SalesGoal()) + "個"; }

std::string GalleryText::Reward(const Item& item) {
  const std::string n = std::to_string(item.RewardValue());
  switch (item.RewardType()) {
    case RewardType::指: return "指 ×" + n;
    // The next two always grant one step, whatever the item's reward value says.
    case RewardType::取り立て量: return "取り立て量 +1";
    case RewardType::お客の数: return "お客の数 アップ";
    case RewardType::ござに置ける数: return "ござに置ける数 +" + n;
    case RewardType::取り立て人の数: return "取り立て人 +1";
    case RewardType::開運のお守り: return "開運のお守り";
  }
  return {};
}
