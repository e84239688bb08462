/*
 * Lays out one long scrolling column of cards from the loaded catalogue: a header with counts,
 * then districts, characters, collectors and the two shopper catalogues. A single running offset,
 * `y`, ties the cards together: each card function is given it as its top edge and returns a
 * height, which moves the offset on for the next card. The order of the calls is therefore the
 * order on screen. The content's own height is set last, once the offset has passed every card.
 */
#include "scenes/gallery_scene.h"

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/scroll_view.h"
#include "scenes/gallery_cards.h"
#include "scenes/game_content.h"
#include "scenes/ui_builder.h"

namespace {

// The two shopper catalogues are counted separately and joined with "＋", so a character in both is
// counted in both figures. The "\n" splits the note into two lines.
std::string Summary(const Catalogue& catalogue) {
  return "地区 " + std::to_string(catalogue.areas.AreaList().size()) + "・グッズ " +
         std::to_string(catalogue.items.ItemLists().size()) + "・キャラクター " +
         std::to_string(catalogue.characters.CharacterList().size()) + "\n取り立て人 " +
         std::to_string(catalogue.collecters.CollecterList().size()) + "・お客 " +
         std::to_string(catalogue.shoppers[0].ShopperLists().size()) + "＋" +
         std::to_string(catalogue.shoppers[1].ShopperLists().size());
}

}  // namespace

void GalleryScene::Build(Scene& scene, const GameContent& content) {
  const Catalogue& catalogue = content.catalogue;
  GameObject& canvas = UiBuilder::Canvas(scene, "Canvas");

  // The view is the whole screen and its own backdrop, so a drag that starts between two cards scrolls too.
  GameObject& view = canvas.CreateChild("List");
  view.StretchToParent();
  GameObject& list = UiBuilder::ScrollContent(view, "ui_background_library");

  float y = 0.0f;
  // The card is built with the old `y` before this body runs, because the call is the argument. A
  // card of height 100 at 0 puts the next one at 124.
  auto next = [&y](float height) { y += height + GalleryCards::Spacing; };
  next(GalleryCards::Header(list, y, "カタログ", Summary(catalogue)));

  next(GalleryCards::Section(list, y, "Districts", "地区", "開く順・取り立て時間・出やすさ・グッズ"));
  const auto& areas = catalogue.areas.AreaList();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    // `i` counts from 0, as District expects, and the goods are looked up by the area's name, not
    // by its index.
    next(GalleryCards::District(list, y, areas[i], static_cast<int>(i),
                                catalogue.items.AreaItemList(areas[i].AreaName())));
  }

  next(GalleryCards::Section(list, y, "Characters", "キャラクター", "ストーリーの絵（番号はシナリオの絵番号）"));
  const auto& characters = catalogue.characters.CharacterList();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string name(CharacterNameText(characters[i].name));
    // The index in the object name keeps the cards distinct even when two entries share a display
    // name.
    next(GalleryCards::Pictures(list, y, "Character" + std::to_string(i + 1), name, name, characters[i].sprite));
  }

  next(GalleryCards::Section(list, y, "Collectors", "取り立て人", "雇う順"));
  const auto& collecters = catalogue.collecters.CollecterList();
  for (std::size_t i = 0; i < collecters.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    next(GalleryCards::Pictures(list, y, "Collector" + number, "取り立て人" + number, number + "人目",
                                collecters[i].sprite));
  }

  const std::string last = std::to_string(Catalogue::kLastStoryNumOfFirstShoppers);
  const std::string firstLate = std::to_string(Catalogue::kLastStoryNumOfFirstShoppers + 1);
  // The order must match `catalogue.shoppers`, since one index `c` picks both the wording here and
  // the shopper list below.
  const struct {
    const char* name;
    std::string title;
    std::string note;
  } catalogues[2] = {{"Early", "お客（前半）", "ストーリー" + last + "話クリアまで"},
                     {"Late", "お客（後半）", "ストーリー" + firstLate + "話クリアから"}};
  for (std::size_t c = 0; c < 2; ++c) {
    const std::string prefix = std::string(catalogues[c].name) + "Shopper";
    next(GalleryCards::Section(list, y, prefix + "s", catalogues[c].title, catalogues[c].note));
    const auto& shoppers = catalogue.shoppers[c].ShopperLists();
    for (std::size_t i = 0; i < shoppers.size(); ++i) {
      const std::string name(CharacterNameText(shoppers[i].characterName));
      next(GalleryCards::Pictures(list, y, prefix + std::to_string(i + 1), name, name, shoppers[i].shopperSprite));
    }
  }
  // `y` already includes the spacing after the last card, so 24 + 24 = 48 units stay free at the
  // bottom.
  list.sizeDelta.y = y + GalleryCards::Margin;
}
