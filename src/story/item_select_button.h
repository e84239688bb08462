#pragma once
#include "platform/component.h"
#include "platform/subscription.h"

class Button;
class GameObject;
class Image;
class Item;
class ItemDataBase;
class ItemDialog;
class Text;

// One goods cell of a library page: the goods' picture and name once the player has owned it, a black silhouette
// and "??????" until then, and the sales-goal medal once its goal is reached. A click opens the goods' card
// whether owned or not:
//
//   button.Initialize(item);   // looks as the library and the sales tallies say now
class ItemSelectButton : public Component {
 public:
  ItemDialog* itemDialog = nullptr;
  const Item* item = nullptr;
  Image* itemImage = nullptr;
  Text* itemName = nullptr;
  Button* itemSelectButton = nullptr;
  // Shown exactly when the goods' sales goal has been reached.
  GameObject* medal = nullptr;
  const ItemDataBase* itemDataBase = nullptr;
  // Stands where the name would be while the goods have never been owned.
  GameObject* unknownName = nullptr;

  void Initialize(const Item* setItem);
  // The silhouette: a black picture and no name.
  void Hide();
  // The goods' own colours and name.
  void Show();

 protected:
  void OnCreate() override;

 private:
  Subscription click_;
};
