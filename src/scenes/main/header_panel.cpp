#include "scenes/main/header_panel.h"

#include "platform/game_object.h"
#include "platform/text.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"

void HeaderPanel::Build(const MainBuildContext& context) {
  GameObject& header =
      UiBuilder::Picture(context.safeArea, "Header", "ui_panel", {0.5f, 1.0f}, {700, 110}, {0, -65});
  Text& shopName = UiBuilder::Label(header, "ShopName", "闇金屋", 52, Color::FromHex(0x3B1F4A), {0.5f, 0.5f},
                                    {660, 90});
  shopName.bold = true;
}
