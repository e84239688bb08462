#pragma once
#include <nlohmann/json.hpp>
#include <optional>

class SceneManager;

// The game's own state as a script needs it, read from the managers of the game scene: the player's counters, the
// belongings, the mats in row order, the district, the collection and the shoppers on screen. A script checks these
// instead of parsing the texts that show them:
//
//   if (auto game = GameStateDump::Read(engine.scenes())) j["game"] = *game;
//
// Reading changes nothing and logs nothing, so a dump between two steps of a script leaves the game as it was.
class GameStateDump {
 public:
  // Nothing unless the game scene is the one loaded. A part whose manager the scene lacks is left out.
  static std::optional<nlohmann::ordered_json> Read(const SceneManager& scenes);
};
