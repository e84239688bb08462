#include "scenes/main/tutorial_panel.h"

#include <stdexcept>
#include <string>

#include "catalogue/area_select_dialog.h"
#include "market/money_bag.h"
#include "market/shopping_item_button.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "scenes/main/dialog_window.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"
#include "services/gift_box.h"
#include "tutorial/tutrial_dialog.h"
#include "tutorial/tutrial_manager.h"

namespace {

constexpr Vec2 kMessagePanel{640, 380};
constexpr Vec2 kMessagePosition{0, 240};

GameObject& Object(const MainBuildContext& context, const std::string& path) {
  GameObject* object = context.safeArea.Find(path);
  if (object == nullptr) throw std::logic_error("the tutorial points at " + path + ", which the scene does not have");
  return *object;
}

template <class T>
T& Part(const MainBuildContext& context, const std::string& path) {
  T* part = Object(context, path).GetComponent<T>();
  if (part == nullptr) throw std::logic_error("the tutorial needs a " + std::string(typeid(T).name()) + " on " + path);
  return *part;
}

// An arrow pointing up; the lesson mirrors it to point down. It lets touches through to the control below.
ObjectHandle<GameObject> Arrow(GameObject& parent, const char* name) {
  GameObject& arrow = parent.CreateChild(name);
  arrow.AnchorAt({0.5f, 0.5f}, {96, 96});
  // The art points right: a quarter turn makes it point up.
  Image& picture = UiBuilder::Decoration(arrow, "Picture", "tutorial_arrow", {0.5f, 0.5f}, {96, 96});
  picture.gameObject().localRotation = 90.0f;
  arrow.SetActive(false);
  return arrow.Handle();
}

}  // namespace

void TutorialPanel::Build(const MainBuildContext& context) {
  auto& tutorial = context.Manager<TutrialManager>();

  // A message, not a question: a smaller window in the upper half, clear of the tab bar and the controls a lesson
  // points at below it, with the screen in sight behind it, undimmed. What may be touched meanwhile is decided by
  // the lessons' touch areas, which leaves the developer's row reachable on a fresh installation.
  GameObject& dialogs = Object(context, "Dialogs");
  GameObject& window = DialogWindow::BuildFrame(dialogs, "TutrialDialog", kMessagePanel);
  if (Image* backdrop = window.GetComponent<Image>(); backdrop != nullptr) {
    backdrop->raycastTarget = false;
    backdrop->color = Color::White().WithAlpha(0.0f);
  }
  GameObject& panel = *window.FindChild("Panel");
  panel.localPosition = kMessagePosition;
  DialogWindow::PlaceBody(panel, kMessagePanel, 40);
  UiBuilder::CaptionButton(panel, "OkButton", "OK", "ui_button_primary", {0.5f, 0.0f}, {240, 96}, {0, 80});
  auto& dialog = window.AddComponent<TutrialDialog>();
  DialogWindow::Attach(context, window, dialog, {"Panel/OkButton"}, DialogWindow::CloseEnd::Inactivate);
  tutorial.tutrialDialog = &dialog;

  // Both arrows wait on the tutorial's own layer until a lesson puts one on a control; above every screen.
  GameObject& layer = context.safeArea.CreateChild("Tutorial");
  layer.StretchToParent();
  auto& sorting = layer.AddComponent<Canvas>();
  sorting.overrideSorting = true;
  sorting.sortingLayer = "Forward";
  sorting.sortingOrder = 15;
  tutorial.yajirushi = Arrow(layer, "Yajirushi");
  tutorial.yajirushi2 = Arrow(layer, "Yajirushi2");

  const std::string hunting = "Screens/Hunting/";
  tutorial.areabuttonShinjuku = &Part<Button>(context, hunting + "HuntingPlace/List/Content/Area0");
  tutorial.areaSelectDialog = &Part<AreaSelectDialog>(context, "Dialogs/AreaSelectDialog");
  tutorial.toritateruButton = &Part<Button>(context, "Dialogs/AreaSelectDialog/Panel/YesButton");
  GameObject& skip = Object(context, hunting + "Collection/InProgress/SkipButton");
  tutorial.skipButton = &Part<Button>(context, hunting + "Collection/InProgress/SkipButton");
  tutorial.skipYesButton = &Part<Button>(context, "Dialogs/SkipCollectDialog/Panel/YesButton");
  tutorial.shuryoButton = &Part<Button>(context, hunting + "Collection/Completed/GetItemButton");

  // Takes the touch meant for the skip button until the lesson has said what it is for. A sibling laid over it, not
  // a child: a touch on a child would still reach the button.
  GameObject& cover = skip.parent()->CreateChild("SkipButtonCover");
  cover.anchorMin = skip.anchorMin;
  cover.anchorMax = skip.anchorMax;
  cover.pivot = skip.pivot;
  cover.sizeDelta = skip.sizeDelta;
  cover.localPosition = skip.localPosition;
  cover.AddComponent<Image>().color = Color::White().WithAlpha(0.0f);
  cover.SetActive(false);
  tutorial.skipButtonCover = &cover;

  const std::string market = "Screens/Sale/Market/";
  tutorial.goza = &Part<Button>(context, market + "Mat0");
  tutorial.gozaImage = &Part<Image>(context, market + "Mat0");
  tutorial.gozaImage2 = &Part<Image>(context, market + "Mat1");
  tutorial.addSaleBoxButton = Part<ShoppingItemButton>(context, "Screens/Shop/Offers/NewItemBoxButton").okButton;
  tutorial.addSaleBoxYesButton = &Part<Button>(context, "Dialogs/YesNoDialog/Panel/YesButton");
  tutorial.addSaleBoxConfirmButton = &Part<Button>(context, "Dialogs/ConfirmationDialog/Panel/OkButton");

  GameObject& visitor = Object(context, "Screens/Sale/StoryCharacter");
  tutorial.storyCharacter = &Part<Button>(context, "Screens/Sale/StoryCharacter");
  GameObject& top = visitor.CreateChild("TutorialTop");
  top.AnchorAt({0.5f, 1.0f}, {10, 10}, {0, 20});
  tutorial.storyCharacterTop = &top;

  tutorial.FeverBtn = &Object(context, "Screens/Sale/FeverButton");
  tutorial.giftBox = Object(context, "Screens/Sale/GiftBox").GetComponent<GiftBox>();
  tutorial.moneyBag = Object(context, "Screens/Sale/MoneyBag").GetComponent<MoneyBag>();
  // What a new player could wander off into while a lesson waits for one control. The last one is the fever
  // button: the visitor's lesson switches it off again, for a player who comes back with the mats lesson done.
  tutorial.cantTapButtonImages = {
      &Part<Image>(context, "Header/SettingsButton"),
      &Part<Image>(context, "Dialogs/AreaSelectDialog/Panel/NoButton"),
      &Part<Image>(context, "Dialogs/SkipCollectDialog/Panel/NoButton"),
      &Part<Image>(context, "Dialogs/YesNoDialog/Panel/NoButton"),
      &Part<Image>(context, "Belongings/AutoSelectButton"),
      &Part<Image>(context, "Belongings/CloseButton"),
      &Part<Image>(context, "Screens/Sale/FeverButton"),
  };
}
