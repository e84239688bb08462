#pragma once
#include <vector>

#include "market/sale_box_item_data.h"
#include "state/singleton_component.h"

class ItemDataBase;
class SaleBox;

// The row of selling mats and their saved contents, one record per mat at the same index, kept in the save file
// under "saleBoxItemDatas" as {"target":[{"itemId":3,"itemNum":12}, …]} and rewritten after every change:
//
//   mat->numOfItemsInSaleBox.SetValue(mat->numOfItemsInSaleBox.Value() - 1);   // one sold
//   SaleBoxManager::Instance()->SaveItemInSaleBox();
//
// The player owns the first `saleBoxNum` mats; SetSaleBoxes shows those and hides the rest. Contents and
// visibility are separate: a hidden mat keeps its goods.
//
// A stored record that cannot be read, or that names goods the catalogue no longer has, leaves its mat empty and
// is logged; a stored list of another length than the row is cut or filled with empty mats.
class SaleBoxManager : public SingletonComponent<SaleBoxManager> {
 public:
  std::vector<SaleBox*> saleBoxList;
  const ItemDataBase* itemDataBase = nullptr;
  std::vector<SaleBoxItemData> saleBoxItemDatas;

  // The mats that are shown and hold goods, in row order.
  std::vector<SaleBox*> inItemBoxList() const;

  void SetSaleBoxes();
  std::vector<SaleBoxItemData> DefaultSaleBoxItemDatas() const;
  void LoadSaleBoxItemDatas();
  void ResetAllSaleBoxes();
  void UpdateSaleBoxContents();
  void SaveItemInSaleBox();

 private:
  const ItemDataBase& Items() const;
  SaleBoxItemData ReadRecord(const nlohmann::ordered_json& stored, std::size_t index) const;
};
