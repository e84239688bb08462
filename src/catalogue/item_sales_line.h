#pragma once
#include <cstdint>
#include <string>

class GameObject;
class Image;
class Item;
class Text;

// What both goods dialogs show of an item's sales: "7/10" and a gauge towards the goal, or the completion message
// once it is met; and its price as the player sells it now.
class ItemSalesLine {
 public:
  // Units of the item sold so far.
  static std::int32_t SalesNum(const Item& item);
  // "6万円" for value 3 while sales pay double.
  static std::string SalesValueText(const Item& item);
  static void SetSalesGoal(const Item& item, std::int32_t salesNum, Text* salesGoal, Image* salesGauge,
                           GameObject* completeMessage);
};
