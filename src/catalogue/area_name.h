#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The sixteen districts. The enumerator is the name the player reads on screen.
enum class AreaName : std::int32_t {
  新宿 = 0,
  渋谷 = 1,
  原宿 = 2,
  六本木 = 3,
  池袋 = 4,
  浅草 = 5,
  上野 = 6,
  秋葉原 = 7,
  銀座 = 8,
  新橋 = 9,
  浦安 = 10,
  船橋 = 11,
  お台場 = 12,
  横浜 = 13,
  湘南 = 14,
  横須賀 = 15,
};

inline constexpr int kAreaNameCount = 16;

// Every district, in enumeration order.
const std::array<AreaName, kAreaNameCount>& AllAreaNames();
// The district's name as shown ("新宿"); "" for a value outside the enumeration.
std::string_view AreaNameText(AreaName name);
// The district written as its name; nothing for unknown text.
std::optional<AreaName> ParseAreaName(std::string_view text);
