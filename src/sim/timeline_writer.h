#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

// Where a played game stands when something happens: what every timeline line carries.
struct TimelinePoint {
  double gameSeconds = 0.0;    // device-clock seconds since the first start
  double playedSeconds = 0.0;  // seconds the app was open and running
  std::int64_t money = 0;      // 万円
  std::int64_t fingers = 0;
  int districts = 0;
  int episodes = 0;
  int shopAffordable = 0;      // offers of the upgrade shop the player could pay for now (as last seen)
  int shopLeft = 0;            // offers not sold out (as last seen)
};

// The progression of a played game as JSON Lines (docs/sim.md): one object per event, in the order they happened.
//   TimelineWriter timeline("run.jsonl");
//   timeline.Write(point, "district", "渋谷");
//   timeline.Write(point, "buy", "ござを追加", {{"price", 120}});
// A writer made with an empty path writes nothing (a run without --timeline).
class TimelineWriter {
 public:
  explicit TimelineWriter(const std::filesystem::path& path);
  bool Good() const { return path_.empty() || out_.good(); }
  void Write(const TimelinePoint& at, const std::string& kind, const std::string& name,
             const nlohmann::ordered_json& extra = nlohmann::ordered_json::object());
  void Flush();
  int Lines() const { return lines_; }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  int lines_ = 0;
};
