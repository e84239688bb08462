/*
 * Components that append "label:hook" to a shared journal are put through scene loads, activation,
 * pausing, templates and destruction, and the journal is compared with the exact order expected.
 * Loading or showing an object creates and enables its components at once, whereas start and frame
 * hooks wait for Step, which runs the starts before the frames. Execution order ranks components
 * within each of these phases. Tests clear the journal just before the part they examine, so an
 * expected list covers only what happened since then. One test on layout arithmetic stands apart
 * and uses no journal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace {

// Shared by all probes, whichever scene or engine they belong to, so entries of different objects
// appear in the order they really happened.
std::vector<std::string> journal;

class Probe : public Component {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}
  std::string label_;
  int field = 0;
  // Holds what field was when OnCreate ran. It stays -1 if creation never happened, which tells
  // that case apart from a field still at 0.
  int fieldSeenAtCreate = -1;

 protected:
  void OnCreate() override { fieldSeenAtCreate = field; journal.push_back(label_ + ":create"); }
  void OnEnable() override { journal.push_back(label_ + ":enable"); }
  void OnDisable() override { journal.push_back(label_ + ":disable"); }
  void OnStart() override { journal.push_back(label_ + ":start"); }
  void OnFrame() override { journal.push_back(label_ + ":frame"); }
  void OnAppPause(bool paused) override { journal.push_back(label_ + (paused ? ":pause" : ":resume")); }
  void OnDestroyed() override { journal.push_back(label_ + ":destroyed"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal is a global and outlives each fixture, so entries left by an earlier test have to
  // go before the next one begins.
  void SetUp() override { journal.clear(); }
  Engine engine;
};

}  // namespace

TEST_F(LifecycleTest, SceneLoadCreatesAllThenStartsInExecutionOrderThenFrames) {
  engine.scenes().Register("Main", [](Scene& scene) {
    auto& a = scene.CreateRoot("A").AddComponent<Probe>("late");
    a.SetExecutionOrder(10);
    auto& b = scene.CreateRoot("B").AddComponent<Probe>("early");
    b.SetExecutionOrder(-10);
    b.field = 7;  // wired after AddComponent: visible at creation
    auto& hidden = scene.CreateRoot("Hidden");
    hidden.AddComponent<Probe>("hidden");
    // Hidden before the builder returns, so this probe is not even created during the load. Its
    // create entry appears only when the object is first shown.
    hidden.SetActive(false);
  });
  engine.scenes().LoadSceneNow("Main");
  // All creations come before the first enable, so a component being enabled can count on the
  // others existing. Order -10 precedes 10 although A was added first.
  EXPECT_EQ(journal, (std::vector<std::string>{"early:create", "late:create", "early:enable", "late:enable"}));
  EXPECT_EQ(engine.scenes().ActiveScene()->Find("B")->GetComponent<Probe>()->fieldSeenAtCreate, 7);

  journal.clear();
  engine.Step(1.0 / 60);
  engine.Step(1.0 / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"early:start", "late:start", "early:frame", "late:frame",
                                               "early:frame", "late:frame"}));

  journal.clear();
  engine.scenes().ActiveScene()->Find("Hidden")->SetActive(true);
  engine.Step(1.0 / 60);
  // SetActive writes create and enable straight away, and the Step adds the rest. The start
  // precedes every frame hook, but the frame itself falls between -10 and 10 because the hidden
  // probe keeps the default order.
  EXPECT_EQ(journal, (std::vector<std::string>{"hidden:create", "hidden:enable", "hidden:start", "early:frame",
                                               "hidden:frame", "late:frame"}));
}

TEST_F(LifecycleTest, InactiveObjectsStandStillAndPauseStopsFrames) {
  engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("A").AddComponent<Probe>("a"); });
  engine.scenes().LoadSceneNow("Main");
  engine.Step(0.016);
  GameObject* a = engine.scenes().ActiveScene()->Find("A");
  journal.clear();
  a->SetActive(false);
  engine.Step(0.016);
  a->SetActive(true);
  engine.Pause();
  engine.Step(0.016);
  engine.Resume();
  engine.Step(0.016);
  // Of the three Steps only the last leaves a frame entry: during the first the object is
  // inactive, and during the second the engine is paused.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "a:enable", "a:pause", "a:resume", "a:frame"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheSubtree) {
  engine.scenes().Register("Main", [](Scene& scene) {
    auto& parent = scene.CreateRoot("Parent");
    parent.AddComponent<Probe>("parent");
    parent.CreateChild("Child").AddComponent<Probe>("child");
  });
  engine.scenes().LoadSceneNow("Main");
  engine.Step(0.016);
  Scene& scene = *engine.scenes().ActiveScene();
  GameObject* parent = scene.Find("Parent");
  // Taken before Destroy, because lookups stop finding the objects at once while the handle can
  // still tell whether the child exists.
  auto handle = parent->Find("Child")->Handle();
  journal.clear();
  parent->Destroy();
  EXPECT_TRUE(handle.Alive());
  EXPECT_EQ(scene.Find("Parent"), nullptr);  // already gone from lookups
  engine.Step(0.016);
  EXPECT_FALSE(handle.Alive());
  EXPECT_EQ(scene.roots().size(), 0u);
  EXPECT_EQ(scene.ComponentCount(), 0u);
  // The child is disabled and destroyed completely before its parent's turn, so a parent's hooks
  // run after its children's are done.
  EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:destroyed", "parent:disable",
                                               "parent:destroyed"}));
}

TEST_F(LifecycleTest, SceneLoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
  engine.scenes().Register("Title", [](Scene& scene) {
    scene.CreateRoot("Logo").AddComponent<Probe>("logo");
    auto& service = scene.CreateRoot("Service");
    service.AddComponent<Probe>("service");
    service.KeepAcrossLoads();
  });
  engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("Game").AddComponent<Probe>("game"); });
  engine.scenes().LoadSceneNow("Title");
  engine.Step(0.016);
  journal.clear();
  engine.scenes().LoadScene("Main");
  // LoadScene only makes a request: the old scene stays active and gets one more full frame before
  // the swap at the end of the Step.
  EXPECT_EQ(engine.scenes().ActiveScene()->name(), "Title");
  engine.Step(0.016);
  EXPECT_EQ(engine.scenes().ActiveScene()->name(), "Main");
  EXPECT_NE(engine.scenes().FindObject("Persistent/Service"), nullptr);
  EXPECT_EQ(engine.scenes().Find<Probe>()->label_, "game");
  // The service has a frame entry but no disable or destroyed, so moving it does not interrupt it.
  // The new scene's probe is created and enabled within this Step, yet starts only in the next.
  EXPECT_EQ(journal, (std::vector<std::string>{"logo:frame", "service:frame", "logo:disable", "logo:destroyed",
                                               "game:create", "game:enable"}));
  // The survivor moved scenes already started: it goes on with its frames there and does not start again.
  journal.clear();
  engine.Step(0.016);
  const auto count = [](const std::string& entry) { return std::count(journal.begin(), journal.end(), entry); };
  EXPECT_EQ(count("service:frame"), 1);
  EXPECT_EQ(count("service:start"), 0);
  EXPECT_EQ(count("game:start"), 1);
  EXPECT_EQ(count("game:frame"), 1);
}

TEST(LayoutTest, AnchorsPivotsAndWorldMapping) {
  Engine engine;
  engine.scenes().Register("Main", [](Scene&) {});
  engine.scenes().LoadSceneNow("Main");
  Scene& scene = *engine.scenes().ActiveScene();
  GameObject& panel = scene.CreateRoot("Panel");
  panel.StretchToParent();
  GameObject& box = panel.CreateChild("Box");
  box.AnchorAt({1.0f, 0.0f}, {100.0f, 50.0f}, {-60.0f, 40.0f});
  // The panel measures 720 by 1280. The anchor sits at x = 720 and y = 0, the offset moves the
  // centre to (660, 40), and subtracting half of the 100 by 50 size gives (610, 15).
  EXPECT_EQ(box.WorldRect(), (Rect{610.0f, 15.0f, 100.0f, 50.0f}));
  GameObject& stretched = panel.CreateChild("Bar");
  stretched.anchorMin = {0.0f, 1.0f};
  stretched.anchorMax = {1.0f, 1.0f};
  stretched.pivot = {0.5f, 1.0f};
  // On an axis whose anchors differ, sizeDelta is added to the span between them: 720 - 20 = 700
  // wide, centred, so x starts at 10. Vertically both anchors are at 1280 and the pivot is at the
  // far edge, so an 80 high bar starts at 1200.
  stretched.sizeDelta = {-20.0f, 80.0f};
  EXPECT_EQ(stretched.WorldRect(), (Rect{10.0f, 1200.0f, 700.0f, 80.0f}));
  box.SetWorldPosition({100.0f, 100.0f});
  EXPECT_NEAR(box.WorldPosition().x, 100.0f, 1e-3);
  EXPECT_NEAR(box.WorldPosition().y, 100.0f, 1e-3);
  // The parent's scale reaches the child's world rectangle: a width of 100 becomes 200.
  panel.localScale = {2.0f, 2.0f};
  panel.pivot = {0.0f, 0.0f};
  EXPECT_NEAR(box.WorldRect().width, 200.0f, 1e-3);
}

TEST_F(LifecycleTest, ATemplateCopyIsCreatedOnceItStandsWithItsFieldsWired) {
  engine.scenes().Register("Main", [](Scene& scene) { scene.CreateRoot("Market"); });
  engine.scenes().LoadSceneNow("Main");
  engine.templates().Register("shopper", [](GameObject& parent) -> GameObject& {
    GameObject& shopper = parent.CreateChild("Shopper");
    auto& probe = shopper.AddComponent<Probe>("shopper");
    // Set inside the factory function, after AddComponent. Creation is held back until the factory
    // has returned, so OnCreate already sees 3.
    probe.field = 3;
    shopper.CreateChild("Face").AddComponent<Probe>("face");
    return shopper;
  });
  GameObject* market = engine.scenes().ActiveScene()->Find("Market");
  journal.clear();
  GameObject* copy = engine.templates().Instantiate("shopper", *market);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Probe>()->fieldSeenAtCreate, 3);
  // Creation and enabling are complete when Instantiate returns, parent before child, with both
  // creates ahead of both enables. No start entry appears, because no Step has run.
  EXPECT_EQ(journal, (std::vector<std::string>{"shopper:create", "face:create", "shopper:enable", "face:enable"}));
  RecordingLogSink log;
  ScopedLogSink scoped(log);
  // An unknown template name gives a null pointer and a log line with that name, so callers have
  // to check the result.
  EXPECT_EQ(engine.templates().Instantiate("nobody", *market), nullptr);
  EXPECT_TRUE(log.Contains("nobody"));
}

namespace {

// Makes `copies` copies of the "cell" template in its start step, as a manager building its grid does.
class CellBuilder : public Component {
 public:
  int copies = 0;

 protected:
  void OnStart() override {
    journal.push_back("builder:start");
    // Each call creates and enables its copy before it returns, so the scene's component list
    // changes while the start walk is still in this hook.
    for (int i = 0; i < copies; ++i) engine().templates().Instantiate("cell", gameObject());
  }
};

}  // namespace

// The copies' creation runs inside the start steps' own walk over the scene's components; with many copies the
// component list grows under that walk, which must go on over the components it started with.
TEST_F(LifecycleTest, CopiesMadeInAStartStepAreCreatedThereAndStartBeforeTheirFirstFrame) {
  engine.templates().Register("cell", [](GameObject& parent) -> GameObject& {
    GameObject& cell = parent.CreateChild("Cell");
    cell.AddComponent<Probe>("cell");
    return cell;
  });
  engine.scenes().Register("Main", [](Scene& scene) {
    scene.CreateRoot("Bag").AddComponent<CellBuilder>().copies = 40;
    // Order 10 puts this probe behind the builder in the walk, so its start shows whether the walk
    // survived the growth of the list.
    scene.CreateRoot("After").AddComponent<Probe>("after").SetExecutionOrder(10);
  });
  engine.scenes().LoadSceneNow("Main");
  journal.clear();
  engine.Step(1.0 / 60);
  const auto count = [](const std::string& entry) { return std::count(journal.begin(), journal.end(), entry); };
  EXPECT_EQ(count("builder:start"), 1);
  EXPECT_EQ(count("cell:create"), 40);
  EXPECT_EQ(count("after:start"), 1) << "the walk of the start steps went on past the builder";
  engine.Step(1.0 / 60);
  EXPECT_EQ(count("cell:start"), 40);
  // Counted over both Steps, since the journal was not cleared in between: every cell has started
  // once and run exactly one frame.
  EXPECT_EQ(count("cell:frame"), 40);
}

namespace {

// Shows the objects it is given in its own start step, as a tab bar showing its first screen does.
class Revealer : public Probe {
 public:
  using Probe::Probe;
  // Plain pointers without ownership. The objects belong to the scene and must still exist when
  // the start step runs.
  std::vector<GameObject*> shows;

 protected:
  void OnStart() override {
    // Called first so that "revealer:start" stands in the journal ahead of the entries that
    // showing the objects produces.
    Probe::OnStart();
    for (GameObject* o : shows) o->SetActive(true);
  }
};

}  // namespace

// The steps look only at the components waiting for them; what waits must still start in the scene's order, in the
// same walk when its place is still ahead, and whatever is disabled or hidden must start once it is back.
TEST_F(LifecycleTest, StartsFollowTheExecutionOrderAndWaitForAComponentToBeShownAndEnabled) {
  engine.scenes().Register("Main", [](Scene& scene) {
    auto& revealer = scene.CreateRoot("Revealer").AddComponent<Revealer>("revealer");
    for (const auto& [name, order] : {std::pair<std::string, int>{"early", -5}, {"late", 5}}) {
      GameObject& o = scene.CreateRoot(name);
      // The revealer keeps the default order, so these two lie on either side of it: -5 is already
      // passed when the revealer starts, and 5 is still to come.
      o.AddComponent<Probe>(name).SetExecutionOrder(order);
      o.SetActive(false);
      revealer.shows.push_back(&o);
    }
    scene.CreateRoot("Off").AddComponent<Probe>("off").SetEnabled(false);
    scene.CreateRoot("Blinker").AddComponent<Probe>("blinker");
  });
  engine.scenes().LoadSceneNow("Main");
  Scene& scene = *engine.scenes().ActiveScene();
  // Hidden before its first frame: it must not start while hidden, and must start when shown again.
  scene.Find("Blinker")->SetActive(false);
  journal.clear();
  engine.Step(1.0 / 60);
  // Both shown objects are created and enabled inside the revealer's start. "late" is still ahead
  // of the walk, so it starts and gets a frame in this Step. "early" is behind it, so it has to
  // wait and gets no frame, because no component runs a frame before its start.
  EXPECT_EQ(journal, (std::vector<std::string>{"revealer:start", "early:create", "early:enable", "late:create",
                                               "late:enable", "late:start", "revealer:frame", "late:frame"}));
  journal.clear();
  engine.Step(1.0 / 60);
  // The missed start is made up first, and then "early" takes its place at the front of the frame
  // hooks.
  EXPECT_EQ(journal, (std::vector<std::string>{"early:start", "early:frame", "revealer:frame", "late:frame"}));

  journal.clear();
  scene.Find("Off")->GetComponent<Probe>()->SetEnabled(true);
  scene.Find("Blinker")->SetActive(true);
  engine.Step(1.0 / 60);
  // Neither probe logs a create here, since both were created during the load. The enables come
  // from the two calls above, before the Step. Components of equal order run here in the order
  // they were added to the scene: revealer, off, blinker.
  EXPECT_EQ(journal, (std::vector<std::string>{"off:enable", "blinker:enable", "off:start", "blinker:start",
                                               "early:frame", "revealer:frame", "off:frame", "blinker:frame",
                                               "late:frame"}));
}
