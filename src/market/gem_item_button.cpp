/*
 * Builds the pack's caption from its number, if a text is set.
 */
#include "market/gem_item_button.h"

#include <string>

#include "platform/text.h"

void GemItemButton::SetParameter(std::int32_t gemNum) {
  if (itemNameText != nullptr) itemNameText->text = "指" + std::to_string(gemNum) + "本";
}
