#pragma once
#include <string>
#include <vector>

// One collector the shop can hire; the first picture is shown on the shop's offer.
class Collecter {
 public:
  std::vector<std::string> sprite;
};
