/*
 * Builds the settings window with its two sound switches, and the gear button in the header that
 * opens it. The pieces are shared out between two owners: SettingsDialog receives the speaker
 * icons, SoundManager the labels it writes. "Header", "Dialogs" and the SoundManager must exist
 * beforehand.
 */
#include "scenes/main/settings_panel.h"

#include <stdexcept>
#include <string>

#include "platform/bindings.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "presentation/punch_effect.h"
#include "presentation/settings_dialog.h"
#include "presentation/sound_manager.h"
#include "scenes/game_content.h"
#include "scenes/main/dialog_window.h"
#include "scenes/main/main_build_context.h"
#include "scenes/ui_builder.h"

namespace {

constexpr Color kInk = Color::FromHex(0x3E2417);
constexpr Vec2 kPanel{600, 600};
constexpr Vec2 kSwitch{460, 120};
constexpr float kIconSize = 88;

// Turns a wrong build order into an immediate error that names the absent object, instead of a
// null pointer used later.
GameObject& Find(const MainBuildContext& context, const char* path) {
  GameObject* found = context.safeArea.Find(path);
  if (found == nullptr) throw std::logic_error(std::string("the settings need \"") + path + "\" built before them");
  return *found;
}

// One switch: a wide button with the speaker picture at its left and the label SoundManager writes beside it.
Button& Switch(GameObject& panel, const char* name, float y, float punchScale, Image*& icon, Text*& label) {
  // `icon` and `label` are references to the owners' pointer fields, so this function fills them
  // directly while it builds.
  GameObject& holder = UiBuilder::Picture(panel, name, "ui_button_secondary", {0.5f, 1.0f}, kSwitch, {0, y});
  auto& button = holder.AddComponent<Button>();
  icon = &UiBuilder::Decoration(holder, "Icon", "ui_sound_on", {0.0f, 0.5f}, {kIconSize, kIconSize},
                                {24 + kIconSize / 2, 4});
  const float textLeft = 24 + kIconSize + 16;
  // With the icon at 24 and 88 wide, the text starts at 128 and is 460 - 128 - 24 = 308 wide. The
  // label is placed by its centre, hence 128 + 154 = 282 below.
  const float textWidth = kSwitch.x - textLeft - 24;
  label = &UiBuilder::Label(holder, "Label", "", 44, kInk, {0.0f, 0.5f}, {textWidth, 80},
                            {textLeft + textWidth / 2, 4});
  label->bold = true;
  label->wrap = false;
  label->alignH = TextAlignH::Left;
  holder.AddComponent<PunchEffect>().punchScale = punchScale;
  return button;
}

void BuildButton(const MainBuildContext& context, SettingsDialog& dialog) {
  GameObject& header = Find(context, "Header");
  GameObject& gear = UiBuilder::Picture(header, "SettingsButton", "ui_settings", {0.0f, 1.0f}, {88, 88}, {58, -50});
  auto& button = gear.AddComponent<Button>();
  gear.AddComponent<PunchEffect>().punchScale = context.content.values.effects.punchScale;
  // The handler keeps a reference to `dialog`, so the dialog must live as long as this
  // subscription. The sound manager is looked up at each press instead; if there is none, the
  // window still opens, silently.
  context.bindings.Add(button.onPress.Subscribe([&dialog] {
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(0);
    dialog.ShowDialog();
  }));
}

}  // namespace

void SettingsPanel::Build(const MainBuildContext& context) {
  GameObject& window = DialogWindow::BuildFrame(Find(context, "Dialogs"), "SettingsDialog", kPanel);
  GameObject& panel = *window.FindChild("Panel");
  Text& title = UiBuilder::Label(panel, "Text", "設定", 48, kInk, {0.5f, 1.0f}, {400, 80}, {0, -70});
  title.bold = true;
  auto& dialog = window.AddComponent<SettingsDialog>();
  auto& sound = context.Manager<SoundManager>();
  // Both slots must exist before the calls below bind references to them. Slot 0 is the music
  // label and slot 1 the effects label.
  sound.buttonText.assign(2, nullptr);
  const float punch = context.content.values.effects.punchScale;
  Switch(panel, "BgmButton", -195, punch, dialog.bgmIcon, sound.buttonText[0]);
  // The centres are 140 apart and a switch is 120 high, which leaves 20 between the two.
  Switch(panel, "SeButton", -335, punch, dialog.seIcon, sound.buttonText[1]);
  UiBuilder::CaptionButton(panel, "CloseButton", "閉じる", "ui_button_primary", {0.5f, 0.0f}, {280, 100}, {0, 85});
  // These paths repeat the names given above, so a renamed button must be changed here too, and
  // the call has to come after the buttons are built.
  DialogWindow::Attach(context, window, dialog, {"Panel/BgmButton", "Panel/SeButton", "Panel/CloseButton"},
                       DialogWindow::CloseEnd::Inactivate);
  BuildButton(context, dialog);
}
