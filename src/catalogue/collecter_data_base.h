#pragma once
#include <vector>

#include "catalogue/collecter.h"

// The collectors in hiring order; its size is the most collectors the shop sells.
class CollecterDataBase {
 public:
  std::vector<Collecter> collecterList;

  const std::vector<Collecter>& CollecterList() const { return collecterList; }
};
