#pragma once
#include <cstdint>
#include <string>

#include "catalogue/area_name.h"
#include "platform/component.h"
#include "platform/subscription.h"

class AreaDataBase;
class AreaSelectDialog;
class Button;
class GameObject;
class Image;
class Text;

// One district button of the selection view: the district's picture, name and collection time. A locked button
// (`lockCover` shown, not interactable) waits for the district to be opened; an open one offers the district in
// the confirmation dialog.
class AreaButton : public Component {
 public:
  AreaName areaName = AreaName::新宿;
  Text* areaText = nullptr;
  Text* timeText = nullptr;
  Image* areaImage = nullptr;
  AreaSelectDialog* areaSelectDialog = nullptr;
  const AreaDataBase* areaDataBase = nullptr;
  std::int32_t initialRemainingTime = 0;  // seconds
  Button* areaSelectButton = nullptr;
  GameObject* lockCover = nullptr;

  void ShowPopup();
  // The district can be chosen.
  void Open();

  // "2分0秒": minutes and seconds without leading zeros.
  static std::string TimeText(std::int32_t seconds);

 protected:
  void OnCreate() override;

 private:
  Subscription click_;
};
