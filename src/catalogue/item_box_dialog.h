#pragma once
#include <cstdint>

#include "goals/dialog_base.h"

class Button;
class GameObject;
class Image;
class Item;
class ItemDataBase;
class Text;

// The details of the goods on a mat, opened by tapping a filled mat: name, picture, price, sales towards the
// goal; "close", "return" (the goods go back to the belongings) and "change" (choose other goods for the mat).
//   saleBox.itemBoxDialog->Initialize(saleBox.ItemOnSale());
class ItemBoxDialog : public DialogBase {
 public:
  Text* itemName = nullptr;
  Text* salesValue = nullptr;
  Text* salesGoal = nullptr;
  Image* itemImage = nullptr;
  Image* salesGauge = nullptr;
  Button* closeButton = nullptr;
  Button* returnButton = nullptr;
  Button* changeButton = nullptr;
  std::int32_t salesNum = 0;
  GameObject* completeMessage = nullptr;
  const ItemDataBase* itemDataBase = nullptr;

  void Initialize(const Item* setItem);

 protected:
  void WireButtons() override;
};
