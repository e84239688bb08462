/*
 * Moves mat contents between the save file, the records in saleBoxItemDatas and the mats
 * themselves. LoadSaleBoxItemDatas fills the records from the file, and UpdateSaleBoxContents then
 * builds the mats from them. SaveItemInSaleBox goes the other way, overwriting the records from
 * the mats, so a save between those two steps would store the mats' old contents. The loops use
 * the entries of saleBoxList unchecked, so none may be null.
 */
#include "market/sale_box_manager.h"

#include <memory>
#include <string>

#include "catalogue/item.h"
#include "catalogue/item_controller.h"
#include "catalogue/item_data_base.h"
#include "market/sale_box.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/template_library.h"
#include "state/player_parameter.h"
#include "state/save_file.h"

namespace {

const char* const kKey = "saleBoxItemDatas";

const ItemDataBase& NoCatalogue() {
  static const ItemDataBase none;
  return none;
}

void Warn(std::size_t index, const std::string& why) {
  Log::Warning("\"saleBoxItemDatas\": mat " + std::to_string(index) + " left empty: " + why);
}

}  // namespace

const ItemDataBase& SaleBoxManager::Items() const {
  if (itemDataBase != nullptr) return *itemDataBase;
  Log::Error("SaleBoxManager: itemDataBase is not set");
  return NoCatalogue();
}

std::vector<SaleBox*> SaleBoxManager::inItemBoxList() const {
  std::vector<SaleBox*> shown;
  for (SaleBox* mat : saleBoxList) {
    if (mat->gameObject().activeInHierarchy() && mat->inBoxItemObject != nullptr) shown.push_back(mat);
  }
  return shown;
}

void SaleBoxManager::SetSaleBoxes() {
  const PlayerParameter* player = PlayerParameter::Instance();
  // Without a player every mat is hidden. With 3 owned, mats 0 to 2 are shown.
  const std::int32_t owned = player != nullptr ? player->saleBoxNum.Value() : 0;
  for (std::size_t i = 0; i < saleBoxList.size(); ++i) {
    saleBoxList[i]->gameObject().SetActive(static_cast<std::int32_t>(i) < owned);
  }
}

std::vector<SaleBoxItemData> SaleBoxManager::DefaultSaleBoxItemDatas() const {
  return std::vector<SaleBoxItemData>(saleBoxList.size(), SaleBoxItemData(-1, 0));
}

SaleBoxItemData SaleBoxManager::ReadRecord(const nlohmann::ordered_json& stored, std::size_t index) const {
  SaleBoxItemData record;
  try {
    record = stored.get<SaleBoxItemData>();
  } catch (const std::exception& e) {
    Warn(index, std::string("the record ") + stored.dump() + " cannot be read: " + e.what());
    return {};
  }
  // Tested before the id, so an ordinary empty record with id -1 causes no warning. A record such
  // as id 3 with number 0 is normalised to (-1, 0).
  if (record.itemNum <= 0) return {-1, 0};
  if (Items().ItemById(record.itemId) == nullptr) {
    Warn(index, "the item id " + std::to_string(record.itemId) + " names no goods of the catalogue");
    return {};
  }
  return record;
}

void SaleBoxManager::LoadSaleBoxItemDatas() {
  // Starting from empty records means that a missing key or an unreadable list leaves every mat
  // empty.
  saleBoxItemDatas = DefaultSaleBoxItemDatas();
  if (!SaveFile::ContainsKey(kKey)) return;
  const auto stored = SaveFile::GetList<nlohmann::ordered_json>(kKey, nullptr);
  if (stored == nullptr) return;  // the save file's reader has said why
  if (stored->size() != saleBoxItemDatas.size()) {
    Log::Warning("\"saleBoxItemDatas\": " + std::to_string(stored->size()) + " records for " +
                 std::to_string(saleBoxItemDatas.size()) + " mats; the missing mats start empty, extra records are dropped");
  }
  // Stops at the shorter list: with 7 mats and 5 records, mats 5 and 6 keep their empty defaults.
  for (std::size_t i = 0; i < saleBoxItemDatas.size() && i < stored->size(); ++i) {
    saleBoxItemDatas[i] = ReadRecord((*stored)[i], i);
  }
}

void SaleBoxManager::ResetAllSaleBoxes() {
  for (SaleBox* mat : saleBoxList) mat->ResetSaleBox();
}

void SaleBoxManager::UpdateSaleBoxContents() {
  // Old pictures are removed first, so a mat whose record is skipped below ends up empty.
  ResetAllSaleBoxes();
  if (saleBoxItemDatas.empty()) return;
  for (std::size_t i = 0; i < saleBoxList.size() && i < saleBoxItemDatas.size(); ++i) {
    const SaleBoxItemData& record = saleBoxItemDatas[i];
    if (record.itemNum <= 0) continue;
    const Item* item = Items().ItemById(record.itemId);
    if (item == nullptr) continue;
    SaleBox& mat = *saleBoxList[i];
    GameObject* picture = engine().templates().Instantiate(Items().itemController, mat.gameObject());
    ItemController* controller = picture != nullptr ? picture->GetComponent<ItemController>() : nullptr;
    // A mat that gets no picture stays at count 0, and the next SaveItemInSaleBox records it as
    // empty.
    if (controller == nullptr) continue;
    // Beneath the mat's count.
    picture->SetAsFirstSibling();
    picture->localScale = {mat.pictureScale, mat.pictureScale};
    controller->Initialize(item);
    // The picture is in place before the count changes, so listeners to the count already find the
    // goods through ItemOnSale.
    mat.inBoxItemObject = controller;
    mat.numOfItemsInSaleBox.SetValue(record.itemNum);
  }
}

void SaleBoxManager::SaveItemInSaleBox() {
  if (saleBoxItemDatas.empty()) saleBoxItemDatas = DefaultSaleBoxItemDatas();
  saleBoxItemDatas.resize(saleBoxList.size());
  for (std::size_t i = 0; i < saleBoxList.size(); ++i) {
    const SaleBox& mat = *saleBoxList[i];
    const std::int32_t count = mat.numOfItemsInSaleBox.Value();
    // The count decides, not the picture: a mat at 0 is stored as (-1, 0).
    saleBoxItemDatas[i] = count > 0 ? SaleBoxItemData(Items().ItemId(mat.ItemOnSale()), count) : SaleBoxItemData(-1, 0);
  }
  SaveFile::SetList(kKey, saleBoxItemDatas);
  SaveFile::Save();
}
