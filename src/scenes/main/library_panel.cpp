/*
 * Assembles the library tab from four full-screen panels and hands their objects to
 * LibraryManager. Build makes the first panel with its two doors itself and leaves the other three
 * to their own builders, which call BuildTopRow for their back button and banner; InitializePanels
 * comes after all of them. WireItemDialog is a separate, later pass because the goods card sits on
 * the dialog layer: it walks the pages stored by the goods builder and gives each cell the card.
 */
#include "scenes/main/library_panel.h"

#include <stdexcept>
#include <string>

#include "catalogue/item_dialog.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/game_content.h"
#include "scenes/main/library_character_panel.h"
#include "scenes/main/library_goods_panel.h"
#include "scenes/main/library_story_panel.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"
#include "story/item_page.h"
#include "story/item_select_button.h"
#include "story/item_select_panel.h"
#include "story/library_manager.h"
#include "tutorial/tab_panel_manager.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);     // darkBrown
constexpr Color kPurple = Color::FromHex(0x8A63C9);  // purple
constexpr Vec2 kDoor{600, 300};
constexpr float kFirstDoorTop = 130;
constexpr float kDoorGap = 40;
constexpr Vec2 kBanner{440, 84};
constexpr float kRowTop = 20;
constexpr Vec2 kBack{150, 84};

GameObject& Panel(GameObject& screen, const char* name) {
  GameObject& panel = screen.CreateChild(name);
  panel.StretchToParent();
  return panel;
}

// top is the distance from the panel's top to the door's upper edge; adding half the height gives
// the centre. The icon ends 220 from the door's left edge and the texts' boxes begin at 230, so
// they do not meet.
Button& Door(GameObject& panel, const char* name, float top, const std::string& icon, const std::string& caption,
             const std::string& note) {
  GameObject& door = UiBuilder::Picture(panel, name, "ui_library_door", {0.5f, 1.0f}, kDoor, {0, -(top + kDoor.y / 2)});
  UiBuilder::Decoration(door, "Icon", icon, {0.0f, 0.5f}, {180, 180}, {40 + 90, 0});
  Text& title = UiBuilder::Label(door, "Caption", caption, 48, kInk, {0.5f, 0.5f}, {340, 70}, {100, 45});
  title.bold = true;
  title.wrap = false;
  UiBuilder::Label(door, "Note", note, 28, kInk, {0.5f, 0.5f}, {340, 90}, {100, -45});
  return door.AddComponent<Button>();
}

}  // namespace

Button& LibraryPanel::BuildTopRow(const MainBuildContext& context, GameObject& panel, const std::string& title) {
  Button& back =
      UiBuilder::CaptionButton(panel, "BackButton", context.content.values.library.backCaption, "ui_button_secondary",
                               {0.0f, 1.0f}, kBack, {20 + kBack.x / 2, -(kRowTop + kBack.y / 2)}, kInk);
  // Depends on CaptionButton putting its Text on a child named "Label", so that name cannot change
  // on its own.
  back.gameObject().FindChild("Label")->GetComponent<Text>()->fontSize = 32;
  // Shifted 80 right of centre because the back button takes the left; the first panel has no such
  // button and centres its banner.
  GameObject& banner = UiBuilder::Decoration(panel, "Banner", "ui_library_banner", {0.5f, 1.0f}, kBanner,
                                             {80, -(kRowTop + kBanner.y / 2)})
                           .gameObject();
  Text& heading = UiBuilder::Label(banner, "Title", title, 38, Color::White(), {0.5f, 0.5f}, {kBanner.x - 40, 60});
  heading.bold = true;
  heading.wrap = false;
  return back;
}

void LibraryPanel::Build(const MainBuildContext& context) {
  GameObject& screen = context.Screen(TabPanelManager::kLibraryTab);
  auto& library = context.Manager<LibraryManager>();
  const SceneValues::Library& values = context.content.values.library;

  GameObject& first = Panel(screen, "LibrarySelectPanel");
  GameObject& banner = UiBuilder::Decoration(first, "Banner", "ui_library_banner", {0.5f, 1.0f}, kBanner,
                                             {0, -(kRowTop + kBanner.y / 2)})
                           .gameObject();
  Text& heading =
      UiBuilder::Label(banner, "Title", values.title, 40, Color::White(), {0.5f, 0.5f}, {kBanner.x - 40, 60});
  heading.bold = true;
  heading.wrap = false;
  heading.outlineColor = kPurple;
  library.character = &Door(first, "CharacterButton", kFirstDoorTop, "ui_library_door_characters",
                            values.characterCaption, values.characterNote);
  // The second door starts at 130 + 300 + 40 = 470.
  library.item = &Door(first, "ItemButton", kFirstDoorTop + kDoor.y + kDoorGap, "ui_library_door_goods",
                       values.itemCaption, values.itemNote);
  library.librarySelectPanel = &first;

  // The containers are created in drawing order, stories over characters, but filled in another:
  // the character cards need the StorySelectPanel that LibraryStoryPanel::Build returns.
  GameObject& characters = Panel(screen, "CharacterSelectPanel");
  GameObject& stories = Panel(screen, "StorySelectPanel");
  GameObject& goods = Panel(screen, "ItemSelectPanel");
  StorySelectPanel& storyPanel = LibraryStoryPanel::Build(context, stories);
  LibraryCharacterPanel::Build(context, characters, storyPanel);
  LibraryGoodsPanel::Build(context, goods);
  library.characterSelectPanel = &characters;
  library.storySelectPanel = &stories;
  library.itemSelectPanelObject = &goods;
  // Must follow the assignments above, which give the manager its four panels.
  library.InitializePanels();
}

// Runs after both Build and the dialog layer. A missing window, a window without an ItemDialog or
// a null goods panel throws std::logic_error before the first cell is touched, so these checks
// never leave the cells partly wired.
void LibraryPanel::WireItemDialog(const MainBuildContext& context) {
  GameObject* window = context.safeArea.Find("Dialogs/ItemDialog");
  ItemDialog* card = window != nullptr ? window->GetComponent<ItemDialog>() : nullptr;
  if (card == nullptr) throw std::logic_error("the library's goods need the goods card \"Dialogs/ItemDialog\"");
  ItemSelectPanel* panel = context.Manager<LibraryManager>().itemSelectPanel;
  if (panel == nullptr) throw std::logic_error("the library's goods panel is built before its card is wired");
  for (ItemPage* page : panel->itemPageList) {
    for (ItemSelectButton* button : page->itemSelectButtonList) button->itemDialog = card;
  }
}
