/*
 * Fills one library page: it sets the district's name, hides the cells, then shows and fills them
 * in order until goods or cells run out.
 */
#include "story/item_page.h"

#include <cstddef>
#include <string>

#include "catalogue/item_data_base.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/text.h"
#include "story/item_select_button.h"

void ItemPage::Initialize(AreaName setAreaName) {
  areaName = setAreaName;
  if (areaText != nullptr) areaText->SetText(std::string(AreaNameText(areaName)));
  // Clears what an earlier district left: after 8 goods, a district with 5 keeps the last three
  // cells hidden. Without a database the page stays empty.
  for (ItemSelectButton* button : itemSelectButtonList) {
    if (button != nullptr) button->gameObject().SetActive(false);
  }
  if (itemDataBase == nullptr) return;
  const std::vector<const Item*> goods = itemDataBase->AreaItemList(areaName);
  if (goods.size() > itemSelectButtonList.size()) {
    Log::Warning("library page " + std::string(AreaNameText(areaName)) + ": " + std::to_string(goods.size()) +
                 " goods but only " + std::to_string(itemSelectButtonList.size()) + " cells; the rest are not shown");
  }
  for (std::size_t i = 0; i < goods.size() && i < itemSelectButtonList.size(); ++i) {
    ItemSelectButton* button = itemSelectButtonList[i];
    // A null cell uses up its goods; they do not move on to the next cell.
    if (button == nullptr) continue;
    button->gameObject().SetActive(true);
    button->Initialize(goods[i]);
  }
}
