#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

// A designer value of the shipped data/scene/main.json ("player", "getItemYield"), for tests that follow the data
// rather than restate it.
inline nlohmann::json ShippedSceneValue(const std::string& group, const std::string& key) {
  std::ifstream in(std::filesystem::path(YAMIKIN_DEFAULT_ASSET_DIR) / "scene" / "main.json");
  const nlohmann::json values = nlohmann::json::parse(in);
  return values.at(group).at(key);
}

// How many units one collector brings back from a draw at the start of the game.
inline int ShippedStartingYield() { return ShippedSceneValue("player", "getItemYield").get<int>(); }
