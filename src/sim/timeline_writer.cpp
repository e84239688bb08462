#include "sim/timeline_writer.h"

#include <cmath>

TimelineWriter::TimelineWriter(const std::filesystem::path& path) : path_(path) {
  if (!path_.empty()) out_.open(path_, std::ios::out | std::ios::trunc);
}

void TimelineWriter::Write(const TimelinePoint& at, const std::string& kind, const std::string& name,
                           const nlohmann::ordered_json& extra) {
  ++lines_;
  if (path_.empty()) return;
  nlohmann::ordered_json j;
  // Whole seconds read better in a table and lose nothing a day-long curve needs; tenths keep close events apart.
  j["game_s"] = std::round(at.gameSeconds * 10.0) / 10.0;
  j["played_s"] = std::round(at.playedSeconds * 10.0) / 10.0;
  j["money"] = at.money;
  j["fingers"] = at.fingers;
  j["districts"] = at.districts;
  j["episodes"] = at.episodes;
  j["kind"] = kind;
  j["name"] = name;
  j["shop_affordable"] = at.shopAffordable;
  j["shop_left"] = at.shopLeft;
  for (const auto& [key, value] : extra.items()) j[key] = value;
  out_ << j.dump() << '\n';
}

void TimelineWriter::Flush() {
  if (!path_.empty()) out_.flush();
}
