#pragma once
#include <cstdint>
#include <vector>

#include "goals/dialog_base.h"

class Button;
class GameObject;
class Image;
class Item;
class ItemDataBase;
class Text;

// The library's card of one goods: name, picture (a black silhouette until the player has owned it, and the name
// "??????"), price, sales towards the goal, the goal's reward and the rarity as marks.
//   itemDialog.Initialize(item);
class ItemDialog : public DialogBase {
 public:
  Text* itemName = nullptr;
  Text* salesValue = nullptr;
  Text* salesGoal = nullptr;
  Text* salesReward = nullptr;
  Image* itemImage = nullptr;
  Image* salesGauge = nullptr;
  std::vector<GameObject*> rarityImage;
  Button* closeButton = nullptr;
  std::int32_t salesNum = 0;
  GameObject* completeMessage = nullptr;
  const ItemDataBase* itemDataBase = nullptr;

  void Initialize(const Item* setItem);
  void SetRarityImage(std::int32_t rarity);

 protected:
  void WireButtons() override;
};
