#pragma once
#include <cstddef>
#include <string>
#include <vector>

class Item;

// The wording of the catalogue gallery: how a district's collection time, its lottery weights and a good's value,
// rarity, sales goal and reward read on the designers' review sheet.
class GalleryText {
 public:
  // Seconds a collection in the district at `position` (from 0) takes: 30 for the first, 30 more for each next one.
  static int CollectionSeconds(int position);
  // "30秒", "1分0秒", "1分30秒", as the district buttons count it (no minutes while under one).
  static std::string Duration(int seconds);
  // Each rarity's share of a district's lottery, commonest (★1) first, as "53%" or "2.5%" (one decimal, dropped
  // when it is 0). The district's weights list the highest rarity first. Nothing when they add up to 0.
  static std::vector<std::string> SharesByRarity(const std::vector<float>& weights);
  // "まゆみ #0": whose picture and its number (the number the story scripts ask for).
  static std::string PictureCaption(const std::string& owner, int number);
  // A picture name fitted into a card: names longer than `maxChars` break after their first "_"
  // ("shopper_\nmayumi_after_0"), so a long name keeps whole words instead of running out of its cell.
  static std::string PictureNameLines(const std::string& name, std::size_t maxChars);
  static std::string Value(const Item& item);        // "5万円"
  static std::string RarityMarks(int rarity);        // "★★★"
  static std::string SalesGoal(const Item& item);    // "目標 20個"
  // What reaching the sales goal grants, as the reward really works: "指 ×10", "取り立て量 +1",
  // "お客の数 アップ", "ござに置ける数 +3", "取り立て人 +1", "開運のお守り".
  static std::string Reward(const Item& item);
};
