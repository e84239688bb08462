#include "scenes/main/visitor_panel.h"

#include "market/shopper_manager.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "scenes/game_content.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"
#include "story/story_character.h"
#include "story/story_manager.h"
#include "tutorial/tab_panel_manager.h"

namespace {

// The figure's touch area, larger than a finger everywhere.
constexpr Vec2 kSize{180, 240};
// Below the mats, on the shoppers' street, clear of the mascot on the left and the fever button on the right.
constexpr Vec2 kPosition{0, -30};

Image& Part(GameObject& figure, const char* name, Vec2 at) {
  return UiBuilder::Decoration(figure, name, "", {0.5f, 0.5f}, {10, 10}, at);
}

}  // namespace

void VisitorPanel::Build(const MainBuildContext& context) {
  GameObject& visitor = context.Screen(TabPanelManager::kSaleTab).CreateChild("StoryCharacter");
  visitor.AnchorAt({0.5f, 0.5f}, kSize, kPosition);
  // The touch area only: the figure is drawn by its parts.
  auto& touchArea = visitor.AddComponent<Image>();
  touchArea.color = Color::White().WithAlpha(0.0f);
  auto& button = visitor.AddComponent<Button>();

  UiBuilder::Decoration(visitor, "Shadow", "ui_shadow", {0.5f, 0.0f}, {140, 40}, {0, 36});
  GameObject& figure = visitor.CreateChild("Figure");
  figure.StretchToParent();
  figure.localScale = {0.9f, 0.9f};
  auto& character = visitor.AddComponent<StoryCharacter>();
  character.charactorImage = {&Part(figure, "Body", {0, -24}), &Part(figure, "Face", {54, 0}),
                              &Part(figure, "Token", {-46, -74})};
  // Someone who wants a word, not a passer-by.
  UiBuilder::Decoration(visitor, "Call", "ui_visitor_call", {0.5f, 1.0f}, {64, 64}, {48, -56});
  character.button = &button;
  character.storyCharactorOrderList = context.content.storyOrder.entries;

  auto& story = context.Manager<StoryManager>();
  character.storyManager = &story;
  story.storyCharacter = &character;
  context.Manager<ShopperManager>()._storyCharacter = &character;
  const auto& tabs = context.Manager<TabPanelManager>().toggle;
  story.saleCanvasToggle = tabs.size() > TabPanelManager::kSaleTab ? tabs[TabPanelManager::kSaleTab] : nullptr;
  visitor.SetActive(false);
}
