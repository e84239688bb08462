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

// A dark pill with a picture at its left end and a white count filling the rest, right-aligned.
Text& Counter(GameObject& header, const std::string& name, const std::string& icon, Vec2 anchor, float width,
              Vec2 centre) {
  GameObject& pill = UiBuilder::Picture(header, name, "ui_header_pill", anchor, {width, kCounterHeight}, centre);
  UiBuilder::Picture(pill, "Icon", icon, {0.0f, 0.5f}, {kIconSize, kIconSize}, {12 + kIconSize / 2, 0});
  const float textLeft = 12 + kIconSize + 8;
  const float textWidth = width - textLeft - 22;
  Text& count = UiBuilder::Label(pill, "Text", "", 34, Color::White(), {0.0f, 0.5f}, {textWidth, kCounterHeight},
                                 {textLeft + textWidth / 2, 0});
  // Pinned at its right end, where the count ends: the bounce of a landing coin grows the count leftwards, inside
  // the pill, and the coin flies to the last figure.
  count.gameObject().pivot = {1.0f, 0.5f};
  count.gameObject().localPosition.x += textWidth / 2;
  count.bold = true;
  count.wrap = false;
  count.alignH = TextAlignH::Right;
  count.outlineColor = kInk;
  count.outlineWidth = 2;
  return count;
}

}  // namespace

// Two rows: the shop's name with the fingers beside it, then the money across the whole width. Both counts have
// room for their largest values, "21兆4748億3647万円" and ten digits of fingers.
void HeaderPanel::Build(const MainBuildContext& context) {
  GameObject& header =
      UiBuilder::Picture(context.safeArea, "Header", "ui_panel", {0.5f, 1.0f}, {700, 200}, {0, -110});
  // The shop's lantern hangs beside its name; the settings gear takes the corner before them.
  UiBuilder::Decoration(header, "Lantern", "ui_title_lantern", {0.0f, 1.0f}, {56, 70}, {138, -50});
  Text& shopName = UiBuilder::Label(header, "ShopName", "闇金屋", 52, kInk, {0.0f, 1.0f}, {180, 84}, {262, -50});
  shopName.bold = true;

  auto& player = context.Manager<PlayerParameter>();
  player.gemTexts.push_back(&Counter(header, "Gem", "ui_finger", {1.0f, 1.0f}, 330, {-(12 + 330 / 2.0f), -50}));
  player.moneyText = &Counter(header, "Money", "ui_coin", {0.5f, 1.0f}, 676, {0, -144});
}
