#pragma once
#include <string>
#include <vector>

// What a loader of designer data notices but can read past: a key it does not know, most often a typo such as
// "reveiwGoal" that would otherwise load without a word. Each one is written to the log as a warning the moment
// it is found and kept here, so the tests of the shipped data can insist there are none. The lines read like the
// loaders' errors:
//   data/catalogue/goods.json: goods[1] ("liquor1"): field "colour": not a known field; ignored
class DataWarnings {
 public:
  // `entry` may be empty for a key at the top of the file.
  void UnknownKey(const std::string& file, const std::string& entry, const std::string& key);

  bool Empty() const { return lines_.empty(); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};
