#include "scenes/main/mat_template.h"

#include "market/empty_mat_hint.h"
#include "market/sale_box.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3B1F4A);

}  // namespace

GameObject& MatTemplate::Build(GameObject& parent) {
  GameObject& mat = parent.CreateChild(Name);
  mat.AnchorAt({0.5f, 0.5f}, Size);
  mat.AddComponent<Image>().sprite = "ui_mat";
  auto& button = mat.AddComponent<Button>();
  Text& count = UiBuilder::Label(mat, "Count", "", 40, Color::White(), {1.0f, 0.0f}, {90, 56}, {-60, 30});
  count.alignH = TextAlignH::Right;
  count.bold = true;
  count.outlineColor = kInk;
  count.outlineWidth = 4;
  // An empty mat asks to be filled; the goods' picture takes the hint's place.
  GameObject& hint = mat.CreateChild("EmptyHint");
  hint.StretchToParent();
  UiBuilder::Decoration(hint, "Plus", "ui_mat_plus", {0.5f, 0.5f}, {64, 64}, {0, 14});
  Text& caption = UiBuilder::Label(hint, "Caption", "", 24, kInk, {0.5f, 0.0f}, {200, 32}, {0, 24});
  caption.bold = true;
  caption.wrap = false;
  auto& saleBox = mat.AddComponent<SaleBox>();
  auto& emptyHint = mat.AddComponent<EmptyMatHint>();
  emptyHint.mat = &saleBox;
  emptyHint.hint = &hint;
  saleBox.button = &button;
  saleBox.numOfItemText = &count;
  // The bag cell's picture of 58 units, shown at about 90 on the mat.
  saleBox.pictureScale = 1.6f;
  return mat;
}
