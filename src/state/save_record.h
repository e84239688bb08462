#pragma once
#include <nlohmann/json.hpp>

// Defines to_json/from_json for nlohmann::ordered_json over a record's fields, in the order listed, so that the
// save file writes them in declaration order: YAMIKIN_SAVE_RECORD(SaleBoxItemData, itemId, itemNum) gives
// {"itemId":3,"itemNum":12}. Reading needs every field; a missing one makes the whole record unreadable.
// Use it in the record's namespace.
#define YAMIKIN_SAVE_RECORD(Type, ...)                                                                        \
  inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                 \
  }                                                                                                          \
  inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))                               \
  }
