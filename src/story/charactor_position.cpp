/*
 * Translates position names to enumeration values, and those to slots, by searching one shared
 * table.
 */
#include "story/charactor_position.h"

#include <array>
#include <utility>

namespace {

struct Place {
  std::string_view name;
  CharactorPosition position;
  int slot;
};

// Rows follow the enumeration, not the slots: Left has value 0 but slot 1, LeftLeft value 3 but
// slot 0. With a row too few, the zero-filled remainder would make empty text parse as Left.
constexpr std::array<Place, kCharactorSlotCount> kPlaces{{
    {"Left", CharactorPosition::Left, 1},
    {"Center", CharactorPosition::Center, 4},
    {"Right", CharactorPosition::Right, 7},
    {"LeftLeft", CharactorPosition::LeftLeft, 0},
    {"LeftRight", CharactorPosition::LeftRight, 2},
    {"CenterLeft", CharactorPosition::CenterLeft, 3},
    {"CenterRight", CharactorPosition::CenterRight, 5},
    {"RightLeft", CharactorPosition::RightLeft, 6},
    {"RightRight", CharactorPosition::RightRight, 8},
}};

}  // namespace

int CharactorPositionSlot(CharactorPosition position) {
  for (const Place& place : kPlaces) {
    if (place.position == position) return place.slot;
  }
  return 0;
}

std::optional<CharactorPosition> ParseCharactorPosition(std::string_view text) {
  for (const Place& place : kPlaces) {
    if (place.name == text) return place.position;
  }
  return std::nullopt;
}
