#pragma once
#include <cstdint>

#include "platform/component.h"

class Text;

// The name of one finger pack in the finger shop: a pack of 10 reads "指10本". The purchases set it once per pack.
class GemItemButton : public Component {
 public:
  Text* itemNameText = nullptr;

  void SetParameter(std::int32_t gemNum);
};
