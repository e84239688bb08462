#include "scenes/main/market_panel.h"

#include <stdexcept>
#include <string>

#include "market/sale_box.h"
#include "market/sale_box_manager.h"
#include "platform/game_object.h"
#include "platform/template_library.h"
#include "scenes/game_content.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/mat_template.h"

namespace {

constexpr int kPerLine = 3;
constexpr float kGapX = 25.0f;
constexpr float kGapY = 14.0f;

}  // namespace

void MarketPanel::Build(const MainBuildContext& context) {
  GameObject& market = context.Screen(1).CreateChild("Market");
  market.AnchorAt({0.5f, 1.0f}, {700, 290}, {0, -150});
  auto& mats = context.Manager<SaleBoxManager>();
  const int count = context.content.values.market.saleBoxCount;
  for (int i = 0; i < count; ++i) {
    GameObject* mat = context.templates.Instantiate(MatTemplate::Name, market);
    if (mat == nullptr) throw std::logic_error("the market needs the template \"SaleBox\"");
    mat->SetName("Mat" + std::to_string(i));
    const int column = i % kPerLine;
    const int line = i / kPerLine;
    mat->AnchorAt({0.5f, 1.0f}, MatTemplate::Size,
                  {(column - 1) * (MatTemplate::Size.x + kGapX),
                   -(MatTemplate::Size.y * 0.5f + line * (MatTemplate::Size.y + kGapY))});
    mats.saleBoxList.push_back(mat->GetComponent<SaleBox>());
  }
}
