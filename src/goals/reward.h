#pragma once
#include <string>

#include "state/singleton_component.h"

class Item;

// What a reached sales goal grants, by the item's reward kind, and the one line that tells the player.
//   Reward::Instance()->applyReward(item);   // marks the item rewarded (saved), then grants
//   Reward::RewardInfomation(item);          // "指 +5", "お客の数 +5%", or "" for kinds without a line
class Reward : public SingletonComponent<Reward> {
 public:
  void applyReward(const Item* item);
  // The line shows the item's reward value for every kind that has one, whatever the kind adds.
  static std::string RewardInfomation(const Item* item);
};
