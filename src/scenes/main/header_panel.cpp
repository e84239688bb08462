#include "scenes/main/header_panel.h"

#include <string>

#include "platform/game_object.h"
#include "platform/text.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"
#include "state/player_parameter.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3B1F4A);
constexpr float kCounterHeight = 84;
constexpr float kIconSize = 64;

// A dark pill with a picture at its left end and a white count filling the rest.
Text& Counter(GameObject& header, const std::string& name, const std::string& icon, Vec2 anchor, float width,
              float centreX) {
  GameObject& pill =
      UiBuilder::Picture(header, name, "ui_header_pill", anchor, {width, kCounterHeight}, {centreX, 57});
  UiBuilder::Picture(pill, "Icon", icon, {0.0f, 0.5f}, {kIconSize, kIconSize}, {12 + kIconSize / 2, 0});
  const float textLeft = 12 + kIconSize + 8;
  const float textWidth = width - textLeft - 20;
  Text& count = UiBuilder::Label(pill, "Text", "", 36, Color::White(), {0.0f, 0.5f}, {textWidth, kCounterHeight},
                                 {textLeft + textWidth / 2, 0});
  count.bold = true;
  count.wrap = false;
  count.alignH = TextAlignH::Right;
  count.outlineColor = kInk;
  count.outlineWidth = 2;
  return count;
}

}  // namespace

void HeaderPanel::Build(const MainBuildContext& context) {
  GameObject& header =
      UiBuilder::Picture(context.safeArea, "Header", "ui_panel", {0.5f, 1.0f}, {700, 200}, {0, -110});
  Text& shopName = UiBuilder::Label(header, "ShopName", "闇金屋", 52, kInk, {0.5f, 1.0f}, {660, 76}, {0, -48});
  shopName.bold = true;

  // Wide enough for the largest amount, "21億4748万3647円", and for ten digits of fingers.
  auto& player = context.Manager<PlayerParameter>();
  player.moneyText = &Counter(header, "Money", "ui_coin", {0.0f, 0.0f}, 400, 15 + 400 / 2.0f);
  player.gemTexts.push_back(&Counter(header, "Gem", "ui_finger", {1.0f, 0.0f}, 255, -(15 + 255 / 2.0f)));
}
