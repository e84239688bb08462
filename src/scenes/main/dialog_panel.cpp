/*
 * Creates the dialog layer and fills it with three windows, each made in the same steps: copy a
 * template, add the dialog's component, attach the two. Attaching finds the buttons and text by
 * path, connects the end of the closing motion and hides the window. Other panels look the layer
 * up by its name "Dialogs", so this has to run before them.
 */
#include "scenes/main/dialog_panel.h"

#include <stdexcept>
#include <string>

#include "goals/confirmation_dialog.h"
#include "goals/yes_no_dialog.h"
#include "platform/game_object.h"
#include "platform/template_library.h"
#include "scenes/game_content.h"
#include "scenes/main/dialog_window.h"
#include "scenes/main/main_build_context.h"
#include "scenes/main/notice_dialog_template.h"
#include "scenes/main/one_button_dialog_template.h"
#include "scenes/main/two_button_dialog_template.h"
#include "state/for_cocos_user_dialog.h"
#include "tutorial/tutrial_manager.h"

namespace {

// A template missing from the library stops the build here with its name in the error, rather than
// leaving a null dialog to fail later.
GameObject& Copy(const MainBuildContext& context, GameObject& layer, const char* templateName, const char* name) {
  GameObject* copy = context.templates.Instantiate(templateName, layer);
  if (copy == nullptr) throw std::logic_error(std::string("the dialog layer needs the template \"") + templateName + "\"");
  copy->SetName(name);
  return *copy;
}

}  // namespace

void DialogPanel::Build(const MainBuildContext& context) {
  GameObject& layer = context.safeArea.CreateChild("Dialogs");
  layer.StretchToParent();

  GameObject& question = Copy(context, layer, TwoButtonDialogTemplate::Name, "YesNoDialog");
  auto& yesNo = question.AddComponent<YesNoDialog>();
  DialogWindow::Attach(context, question, yesNo, {"Panel/YesButton", "Panel/NoButton"},
                       DialogWindow::CloseEnd::Inactivate);

  // One path means one button: the list given to Attach must match what the template holds, or the
  // lookup throws.
  GameObject& result = Copy(context, layer, OneButtonDialogTemplate::Name, "ConfirmationDialog");
  auto& confirmation = result.AddComponent<ConfirmationDialog>();
  DialogWindow::Attach(context, result, confirmation, {"Panel/OkButton"}, DialogWindow::CloseEnd::Inactivate);

  GameObject& notice = Copy(context, layer, NoticeDialogTemplate::Name, "ForCocosUserDialog");
  auto& forCocosUser = notice.AddComponent<ForCocosUserDialog>();
  DialogWindow::Attach(context, notice, forCocosUser, {"Panel/OkButton"}, DialogWindow::CloseEnd::Inactivate);
  // Only valid after Attach, which fills the button list; front() on an empty vector is undefined
  // behaviour. The list holds just the OK button here.
  forCocosUser.okButton = forCocosUser.buttons.front();
  // The text is fixed, so it is set once while building. This too needs Attach first, as that
  // provides the text object.
  forCocosUser.SetText(context.content.values.dialogs.forCocosUserText);
  context.Manager<TutrialManager>().forCocosUserDialog = &forCocosUser;
}
