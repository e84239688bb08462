/*
 * Keeps one table that pairs each template's name with its builder function, and serves both the
 * registration and the list of names from it. Because both loops walk the same table, the names
 * cannot drift from what is registered.
 */
#include "scenes/main/main_templates.h"

#include "platform/template_library.h"
#include "scenes/main/area_button_template.h"
#include "scenes/main/bag_cell_template.h"
#include "scenes/main/coin_template.h"
#include "scenes/main/belonging_item_button_template.h"
#include "scenes/main/debug_button_template.h"
#include "scenes/main/empty_cell_template.h"
#include "scenes/main/get_item_box_template.h"
#include "scenes/main/item_cell_template.h"
#include "scenes/main/kami_template.h"
#include "scenes/main/mat_template.h"
#include "scenes/main/notice_dialog_template.h"
#include "scenes/main/one_button_dialog_template.h"
#include "scenes/main/shop_card_template.h"
#include "scenes/main/shopper_template.h"
#include "scenes/main/two_button_dialog_template.h"

namespace {

struct NamedTemplate {
  const char* name;
  // A plain function pointer, so a builder has to be a static member or a free function with this
  // signature and can carry no state of its own.
  GameObject& (*build)(GameObject& parent);
};

// A new template needs its header included above and one row here. Without the row a lookup by
// name has nothing to find: MarketPanel, for one, throws when "SaleBox" cannot be instantiated.
constexpr NamedTemplate kTemplates[] = {
    {DebugButtonTemplate::Name, &DebugButtonTemplate::Build},
    {ItemCellTemplate::Name, &ItemCellTemplate::Build},
    {EmptyCellTemplate::Name, &EmptyCellTemplate::Build},
    {BagCellTemplate::Name, &BagCellTemplate::Build},
    {MatTemplate::Name, &MatTemplate::Build},
    {BelongingItemButtonTemplate::Name, &BelongingItemButtonTemplate::Build},
    {AreaButtonTemplate::Name, &AreaButtonTemplate::Build},
    {GetItemBoxTemplate::Name, &GetItemBoxTemplate::Build},
    {OneButtonDialogTemplate::Name, &OneButtonDialogTemplate::Build},
    {TwoButtonDialogTemplate::Name, &TwoButtonDialogTemplate::Build},
    {NoticeDialogTemplate::Name, &NoticeDialogTemplate::Build},
    {ShopperTemplate::Name, &ShopperTemplate::Build},
    {ShopCardTemplate::Name, &ShopCardTemplate::Build},
    {CoinTemplate::Name, &CoinTemplate::Build},
    {KamiTemplate::Name, &KamiTemplate::Build},
};

}  // namespace

void MainTemplates::RegisterAll(TemplateLibrary& library) {
  for (const NamedTemplate& entry : kTemplates) library.Register(entry.name, entry.build);
}

// Builds a fresh vector on each call, so the caller may change it freely.
std::vector<std::string> MainTemplates::Names() {
  std::vector<std::string> names;
  for (const NamedTemplate& entry : kTemplates) names.emplace_back(entry.name);
  return names;
}
