#pragma once
#include <cstdint>
#include <string>

#include "catalogue/area_name.h"
#include "goals/dialog_base.h"
#include "platform/subscription.h"

class Image;
class Text;

// "Collect here?": the district's picture, name and collection time, with a yes that chooses the district (and
// switches to the collecting music) and a no that only closes.
class AreaSelectDialog : public DialogBase {
 public:
  AreaName _areaName = AreaName::新宿;
  Text* areaNameText = nullptr;
  Text* timeText = nullptr;
  Image* areaImage = nullptr;

  void Initialize(AreaName setAreaName, const std::string& placeSprite, std::int32_t time);
  void ShowItemBoxView();

 protected:
  void WireButtons() override;

 private:
  // One more on every Initialize; each switches to the same music.
  SubscriptionBag musicListeners_;
};
