/*
 * Drives dialog windows through opening, pressing and closing in an engine stepped by hand, and
 * checks what is shown, heard and logged. The scene builder ties the end of a window's close
 * motion either to hiding it or to asking for the next queued announcement. A test shows a dialog,
 * runs frames, presses a button, then reads the recorded sounds, log lines and confetti count.
 * Time passes only through Frame and Run, so state can be checked at chosen moments of the close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "goals/confirmation_dialog.h"
#include "goals/dia_get_panel.h"
#include "goals/dialog_manager.h"
#include "goals/dialog_ok_route.h"
#include "goals/yes_no_dialog.h"
#include "platform/animator.h"
#include "platform/bindings.h"
#include "platform/button.h"
#include "platform/canvas_group.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/recording_audio.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "presentation/confetti_manager.h"
#include "presentation/dialog_motion.h"
#include "presentation/sound_manager.h"
#include "state/save_store.h"
#include "support/scratch_folder.h"

namespace {

constexpr double kDt = 1.0 / 60;
// Length of the close given to the windows. The tests sample both sides of it: still shown 0.15 s
// after the press, gone after 0.25 s.
constexpr float kClose = 0.2f;
const char* const kNoQueueManager = "DialogManagerがアタッチされているGameObjectがシーンにありません";

// A dialog window as the scene builds one: backdrop with its gate and animator, a panel with the text and buttons.
template <class Kind>
Kind& BuildDialog(Scene& scene, const std::string& name, int buttonCount, bool queued) {
  GameObject& window = scene.CreateRoot(name);
  window.AnchorAt({0, 0}, {720, 1280}, {360, 640});
  window.AddComponent<Image>();
  auto& group = window.AddComponent<CanvasGroup>();
  auto& animator = window.AddComponent<Animator>();
  GameObject& panel = window.CreateChild("Panel");
  auto& motion = window.AddComponent<DialogMotion>();
  motion.animator = &animator;
  motion.window = &panel;
  motion.group = &group;
  motion.closeSeconds = kClose;
  auto& dialog = window.AddComponent<Kind>();
  dialog.animator = &animator;
  dialog.dialogText = &panel.CreateChild("Text").AddComponent<Text>();
  for (int i = 0; i < buttonCount; ++i) {
    GameObject& b = panel.CreateChild("Button" + std::to_string(i));
    // Buttons are 200 wide and 300 apart, button 0 at x 200 and button 1 at x 500, so a pointer
    // press at one button's position cannot land on the other.
    b.AnchorAt({0, 0}, {200, 100}, {200.0f + 300.0f * static_cast<float>(i), 300});
    b.AddComponent<Image>();
    dialog.buttons.push_back(&b.AddComponent<Button>());
  }
  // The end of the close, tied as the scene description ties it.
  window.AddComponent<Bindings>().Add(
      motion.onCloseEnd.Subscribe([&dialog, queued] { queued ? dialog.NextQueue() : dialog.Inactivate(); }));
  // Hidden once the parts are wired; the window's components get their start step only after
  // ShowDialog makes it active.
  window.SetActive(false);
  return dialog;
}

class DialogKitTest : public ::testing::Test {
 protected:
  // The store is put in use before the scene loads, so components find it as they start. Loading
  // runs the builder, which fills the raw pointers below; the scene owns what they point to.
  void SetUp() override {
    store = std::make_unique<SettingsStore>(folder / "settings.json");
    SaveStore::Use(store.get());
    engine.scenes().Register("Main", [this](Scene& scene) {
      GameObject& system = scene.CreateRoot("System");
      auto& sound = system.AddComponent<SoundManager>();
      sound.bgm = {10, 11, 12, 13, 14};
      sound.se = {20, 21, 22, 23, 24, 25, 26};
      confetti = &system.AddComponent<ConfettiManager>();
      plain = &BuildDialog<ConfirmationDialog>(scene, "Confirmation", 1, false);
      queued = &BuildDialog<ConfirmationDialog>(scene, "Reward", 1, true);
      question = &BuildDialog<YesNoDialog>(scene, "YesNo", 2, false);
      fingers = &BuildDialog<DiaGetPanel>(scene, "DiaGet", 1, false);
    });
    engine.scenes().LoadSceneNow("Main");
    Frame();
    Audio().Clear();
    ASSERT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  }
  // Lets go of the store while it still exists, because the fixture's unique_ptr destroys it
  // afterwards.
  void TearDown() override { SaveStore::Use(nullptr); }
  void Frame() { engine.Step(kDt); }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.5 s is 30 frames, and a quotient of 5.999 still
    // gives 6 where truncation would give 5.
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) Frame();
  }
  RecordingAudio& Audio() { return dynamic_cast<RecordingAudio&>(engine.audio()); }
  // Shows the dialog and lets its opening settle, so that its wiring has started.
  void Open(DialogBase& dialog) {
    dialog.ShowDialog();
    Run(0.5);
    Audio().Clear();
  }
  static bool Shown(const DialogBase& dialog) { return dialog.gameObject().activeSelf(); }
  // The scene has no DialogManager, so a queued dialog's search for one leaves a log line, and
  // counting those lines counts the searches.
  int QueueLookups() const {
    int n = 0;
    for (const LogLine& line : log.Lines()) n += line.text.find(kNoQueueManager) != std::string::npos ? 1 : 0;
    return n;
  }

  // Members are destroyed in reverse order, so the engine goes first, while the log sink, store
  // and folder still exist. Keep it declared after them.
  ScratchFolder folder;
  std::unique_ptr<SettingsStore> store;
  RecordingLogSink log;
  ScopedLogSink logScope{log};
  Engine engine;
  ConfettiManager* confetti = nullptr;
  ConfirmationDialog* plain = nullptr;
  ConfirmationDialog* queued = nullptr;
  YesNoDialog* question = nullptr;
  DiaGetPanel* fingers = nullptr;
};

}  // namespace

// Runs the same close on a plain and a queued dialog. The tap sounds and triggers the shrink at
// once, but hiding waits for onCloseEnd, which is also when the queued one looks for its
// successor.
TEST_F(DialogKitTest, CloseSoundsShrinksAndHidesOnlyWhenTheShrinkHasEnded) {
  for (DialogBase* dialog : {static_cast<DialogBase*>(plain), static_cast<DialogBase*>(queued)}) {
    SCOPED_TRACE(dialog->gameObject().name());
    Open(*dialog);
    const int lookupsBefore = QueueLookups();
    int shrinks = 0;
    Subscription watch = dialog->animator->onTrigger.Subscribe([&shrinks](const std::string& name) {
      shrinks += name == "shrink" ? 1 : 0;
    });
    dialog->buttons[0]->SimulatePress();
    EXPECT_EQ(Audio().TakeLines(), std::vector<std::string>{"effect 20"});
    EXPECT_EQ(shrinks, 1);
    // This is 9 frames, 0.15 s into the close; the 6 frames run further down bring it to 0.25 s,
    // past the end at 0.2 s.
    Run(kClose - 0.05);
    EXPECT_TRUE(Shown(*dialog)) << "hidden before its close animation ended";
    EXPECT_EQ(QueueLookups(), lookupsBefore) << "the next announcement was asked for during the close";
    Run(0.1);
    EXPECT_FALSE(Shown(*dialog));
    // Only the queued dialog asks for the next announcement (here no queue manager answers, which the log says).
    EXPECT_EQ(QueueLookups(), lookupsBefore + (dialog == queued ? 1 : 0));
  }
}

TEST_F(DialogKitTest, PressesDuringTheCloseAreRefused) {
  int charged = 0;
  DialogOkRoute route;
  route.Resist(*question, *question->buttons[0], [this, &charged] {
    ++charged;
    question->CloseDialog();
  });
  route.Ask("指5本を使いますか？");
  Run(0.5);
  Audio().Clear();
  question->buttons[0]->SimulatePress();
  // 0.1 s, or 6 frames. The two pointer frames below make it 8, about 0.13 s, so the extra inputs
  // arrive before the close ends at 0.2 s.
  Run(kClose / 2);
  ASSERT_TRUE(Shown(*question));
  // The window is still on screen: a second "yes", a "no", or a close from code changes nothing.
  question->buttons[0]->SimulatePress();
  // The "no" goes through the pointer, down and up in separate frames, so the refusal is checked
  // on that input path as well as with SimulatePress.
  engine.pointer().QueueDown(question->buttons[1]->gameObject().WorldPosition());
  Frame();
  engine.pointer().QueueUp(question->buttons[1]->gameObject().WorldPosition());
  Frame();
  question->CloseDialog();
  EXPECT_EQ(charged, 1);
  EXPECT_EQ(confetti->ConfettiCount(), 1);
  std::vector<std::string> heard = Audio().TakeLines();
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"effect 20", "effect 24"}));  // one tap, one fanfare
  Run(0.5);
  EXPECT_FALSE(Shown(*question));
  // Opened again, it takes presses again.
  route.Ask("もう一度？");
  Run(0.5);
  question->buttons[0]->SimulatePress();
  EXPECT_EQ(charged, 2);
}

TEST_F(DialogKitTest, SetTextOnAHiddenDialogIsWhatShowsAtTheNextOpening) {
  Open(*plain);
  plain->CloseDialog();
  Run(0.5);
  ASSERT_FALSE(Shown(*plain));
  plain->SetText("お金が足りません");
  EXPECT_FALSE(Shown(*plain));
  plain->ShowDialog();
  Frame();
  EXPECT_TRUE(Shown(*plain));
  EXPECT_EQ(plain->dialogText->text, "お金が足りません");
}

// Both owners register on the same "yes" button, and Ask decides which of them hears the next
// press. The confetti count must rise whether or not that owner closes the dialog.
TEST_F(DialogKitTest, YesReachesOnlyTheOwnerThatAskedAndAlwaysStartsThePaper) {
  std::vector<std::string> answered;
  DialogOkRoute bagShop;
  DialogOkRoute matShop;
  bagShop.Resist(*question, *question->buttons[0], [&answered] { answered.push_back("bag"); });
  matShop.Resist(*question, *question->buttons[0], [&answered, this] {
    answered.push_back("mat");
    question->CloseDialog();
  });

  matShop.Ask("ござを追加しますか？");
  Run(0.5);
  EXPECT_EQ(question->dialogText->text, "ござを追加しますか？");
  question->buttons[0]->SimulatePress();
  EXPECT_EQ(answered, std::vector<std::string>{"mat"});
  EXPECT_EQ(confetti->ConfettiCount(), 1);
  Run(0.5);

  // The bag's owner does not close the dialog itself: the paper still falls, and nobody else hears the press.
  bagShop.Ask("かばんを拡張しますか？");
  Run(0.5);
  question->buttons[0]->SimulatePress();
  EXPECT_EQ(answered, (std::vector<std::string>{"mat", "bag"}));
  EXPECT_EQ(confetti->ConfettiCount(), 2);
  EXPECT_TRUE(Shown(*question));

  // "No" closes it; opened without an owner, "yes" reaches nobody.
  question->buttons[1]->SimulatePress();
  Run(0.5);
  EXPECT_FALSE(Shown(*question));
  // Shown directly instead of through Ask, so no owner is waiting, although both are still
  // registered on the button.
  question->ShowDialog();
  Run(0.5);
  question->buttons[0]->SimulatePress();
  EXPECT_EQ(answered.size(), 2u);
}

TEST_F(DialogKitTest, FingerPanelGoesAtOnceWithTheTap) {
  Open(*fingers);
  fingers->buttons[0]->SimulatePress();
  EXPECT_FALSE(Shown(*fingers));
  EXPECT_EQ(Audio().TakeLines(), std::vector<std::string>{"effect 20"});
  Run(0.5);
  EXPECT_EQ(QueueLookups(), 0);
}

TEST_F(DialogKitTest, AJustOpenedDialogTakesAPressBeforeItsFirstFrame) {
  // Opened by a timer or a lesson, pressed at once: the press of the next frame comes before its start step.
  plain->ShowDialog();
  // Only the pointer's down is queued, and one frame must be enough to start the close. Open is
  // not used here, since its half second would let the start step run first.
  engine.pointer().QueueDown(plain->buttons[0]->gameObject().WorldPosition());
  Frame();
  EXPECT_TRUE(plain->IsClosing());
  EXPECT_EQ(Audio().TakeLines(), std::vector<std::string>{"effect 20"});
}
