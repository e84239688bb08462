#include "scenes/main/gift_panel.h"

#include <stdexcept>
#include <string>

#include "goals/dia_get_panel.h"
#include "goals/dialog_base.h"
#include "market/money_bag.h"
#include "market/new_area_item_button.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "presentation/punch_effect.h"
#include "scenes/game_content.h"
#include "scenes/main/dialog_window.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/market_panel.h"
#include "scenes/ui_builder.h"
#include "services/gift_box.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);
constexpr Vec2 kButtonSize{130, 130};
// The top corners of the street, clear of the shoppers' heads at the street's ends and of the fever button and
// the mascot below.
constexpr Vec2 kGiftAt{85, 345};
// Mirrors kGiftAt: this button is anchored to the right edge, so its x runs leftwards and is
// negative.
constexpr Vec2 kBagAt{-85, 345};
constexpr Vec2 kDiaGetPanelSize{560, 600};

// A canvas of its own lets the button be sorted by StreetFrontOrder instead of by its place among
// the screen's children.
void InFrontOfTheStreet(GameObject& o) {
  auto& layer = o.AddComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingOrder = MarketPanel::StreetFrontOrder;
}

// The round button, its caption pill under it (while ready) and the countdown over it (while resting).
template <class T>
T& BuildButton(const MainBuildContext& context, GameObject& screen, const char* name, const char* sprite,
               Vec2 anchor, Vec2 at, const std::string& caption) {
  GameObject& holder = screen.CreateChild(name);
  holder.AnchorAt(anchor, kButtonSize, at);
  InFrontOfTheStreet(holder);
  auto& picture = holder.AddComponent<Image>();
  picture.sprite = sprite;
  auto& button = holder.AddComponent<Button>();
  holder.AddComponent<PunchEffect>().punchScale = context.content.values.effects.punchScale;

  // Centred 10 above the button's lower edge and 44 tall, the pill reaches from 32 above that edge
  // to 12 below it, and it is 5 wider than the button on either side.
  GameObject& pill = UiBuilder::Picture(holder, "Caption", "ui_button_primary", {0.5f, 0.0f}, {140, 44}, {0, 10});
  // The pill overlaps the button, so its plate must let touches through to it.
  if (auto* plate = pill.GetComponent<Image>(); plate != nullptr) plate->raycastTarget = false;
  Text& label = UiBuilder::Label(pill, "Label", caption, 26, Color::White(), {0.5f, 0.5f}, {132, 40});
  label.bold = true;
  label.wrap = false;
  label.outlineColor = kInk;
  label.outlineWidth = 3;

  Text& countDown = UiBuilder::Label(holder, "CountDown", "", 36, Color::White(), {0.5f, 0.5f}, {130, 50});
  countDown.bold = true;
  countDown.wrap = false;
  countDown.outlineColor = kInk;
  countDown.outlineWidth = 4;
  // The button starts with its ready look: caption shown, countdown hidden.
  countDown.gameObject().SetActive(false);

  // T can be any component that has the five fields set below; a new kind of gift button needs the
  // same names to compile here.
  auto& component = holder.AddComponent<T>();
  component.rewardAdButton = &button;
  component.image = &picture;
  component.countDownText = &countDown;
  component.readyCaption = &pill;
  component.initialAdGetRemainingTime = context.content.values.gifts.initialAdGetRemainingTime;
  return component;
}

DiaGetPanel& BuildDiaGetPanel(const MainBuildContext& context, GameObject& layer) {
  GameObject& window = DialogWindow::BuildFrame(layer, "DiaGetPanel", kDiaGetPanelSize);
  // Relies on BuildFrame naming its inner panel "Panel"; the result is used without a check.
  GameObject& panel = *window.FindChild("Panel");
  GameObject& ribbon =
      UiBuilder::Decoration(panel, "Title", "ui_dialog_ribbon", {0.5f, 1.0f}, {360, 84}, {0, 0}).gameObject();
  Text& title = UiBuilder::Label(ribbon, "Label", context.content.values.gifts.diaGetTitle, 40, Color::White(),
                                 {0.5f, 0.5f}, {340, 70});
  title.bold = true;
  UiBuilder::Decoration(panel, "Icon", "ui_dialog_finger", {0.5f, 1.0f}, {150, 150}, {0, -150});
  DialogWindow::PlaceBody(panel, kDiaGetPanelSize, 250);
  UiBuilder::CaptionButton(panel, "OkButton", "OK", "ui_button_primary", {0.5f, 0.0f}, {280, 100}, {0, 85});
  auto& dialog = window.AddComponent<DiaGetPanel>();
  // Comes after the button and the body text are in place, because Attach finds the window's parts
  // by their paths. The body is restyled only afterwards, through the dialog's own field.
  DialogWindow::Attach(context, window, dialog, {"Panel/OkButton"}, DialogWindow::CloseEnd::Inactivate);
  // "x2": the count is the message.
  if (Text* body = dialog.dialogText; body != nullptr) {
    // Twice DialogWindow::BodyFontSize.
    body->fontSize = 72;
    body->bold = true;
  }
  return dialog;
}

}  // namespace

void GiftPanel::Build(const MainBuildContext& context) {
  GameObject& screen = context.Screen(1);
  const auto& gifts = context.content.values.gifts;
  auto& gift = BuildButton<GiftBox>(context, screen, "GiftBox", "ui_gift_box", {0.0f, 0.0f}, kGiftAt,
                                    gifts.giftCaption);
  gift.addGemNum = gifts.addGemNum;
  auto& bag = BuildButton<MoneyBag>(context, screen, "MoneyBag", "ui_money_bag_button", {1.0f, 0.0f}, kBagAt,
                                    gifts.moneyBagCaption);
  bag.initialAdGetRemainingTime = gifts.moneyBagRemainingTime;
}

void GiftPanel::BuildDialogs(const MainBuildContext& context) {
  GameObject& screen = context.Screen(1);
  GameObject* giftObject = screen.FindChild("GiftBox");
  GameObject* bagObject = screen.FindChild("MoneyBag");
  GameObject* layer = context.safeArea.FindChild("Dialogs");
  GameObject* question = context.safeArea.Find("Dialogs/YesNoDialog");
  // The offer lives on another screen, so the shop on Screen(2) has to be built by now.
  GameObject* offer = context.Screen(2).Find("Offers/NewAreaItemButton");
  GiftBox* gift = giftObject != nullptr ? giftObject->GetComponent<GiftBox>() : nullptr;
  MoneyBag* bag = bagObject != nullptr ? bagObject->GetComponent<MoneyBag>() : nullptr;
  if (gift == nullptr || bag == nullptr || layer == nullptr || question == nullptr || offer == nullptr) {
    throw std::logic_error(
        "the gift box and the money bag need their buttons, the dialog layer with \"YesNoDialog\" and the shop's "
        "\"Offers/NewAreaItemButton\"");
  }
  // The question is the shared "YesNoDialog", not a copy, so whatever is changed on it shows for
  // its other users too.
  gift->yesNoDialog = question->GetComponent<DialogBase>();
  GameObject* yes = question->Find("Panel/YesButton");
  gift->dialogOkButton = yes != nullptr ? yes->GetComponent<Button>() : nullptr;
  // Built only after the check above, so a failed call leaves no half-connected panel on the
  // dialog layer.
  gift->diaGetPanel = &BuildDiaGetPanel(context, *layer);
  bag->_newAreaItemButton = offer->GetComponent<NewAreaItemButton>();
}
