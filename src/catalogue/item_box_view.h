#pragma once
#include "platform/component.h"

class Image;
class Text;

// The collection screen's caption: the district being collected in, over its picture.
//   AreaManager::Instance()->itemBoxView->Initialize();   // after the district changed
class ItemBoxView : public Component {
 public:
  Image* placeImage = nullptr;
  Text* placeCaptionText = nullptr;

  void Initialize();
};
