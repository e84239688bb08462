#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The nine places across the story screen where a character can stand. The values are the scripts' own; each
// addresses one slot of the row, counted from the left (`Left` is the second slot, `Center` the fifth):
//   CharactorPositionSlot(CharactorPosition::Right) == 7
enum class CharactorPosition : std::int32_t {
  Left = 0,
  Center = 1,
  Right = 2,
  LeftLeft = 3,
  LeftRight = 4,
  CenterLeft = 5,
  CenterRight = 6,
  RightLeft = 7,
  RightRight = 8,
};

inline constexpr int kCharactorSlotCount = 9;

// The slot of the row (0 to 8, from the left) that `position` addresses; a value outside the enumeration
// addresses the first slot.
int CharactorPositionSlot(CharactorPosition position);
// "LeftLeft" → LeftLeft; nothing for any other spelling.
std::optional<CharactorPosition> ParseCharactorPosition(std::string_view text);
