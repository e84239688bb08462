/*
 * Checks that tweens and handles let go of a component when it is destroyed while its object lives
 * on. The fixture runs an engine with one loaded scene, and Frames steps it by sixtieths of a
 * second, so frame counts stand for exact stretches of tween time. The tests start a tween,
 * destroy the component partway, and step past the time the tween would have ended. Destruction
 * takes effect at the end of a frame, so at least one step must follow it before the results are
 * checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/canvas_group.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/object_tweens.h"
#include "platform/text.h"

// A component destroyed on its own (its object lives on) must take with it everything that points into it. Under
// the sanitisers a setter that outlives its component is a heap-use-after-free.
namespace {

class LifetimeTest : public ::testing::Test {
 protected:
  // Loads the scene at once, because Object needs an active scene as soon as a test body starts.
  LifetimeTest() {
    engine.scenes().Register("Main", [](Scene&) {});
    engine.scenes().LoadSceneNow("Main");
  }
  GameObject& Object(const char* name) { return engine.scenes().ActiveScene()->CreateRoot(name); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
  }

  Engine engine;
};

}  // namespace

TEST_F(LifetimeTest, AFadeStopsWhenOnlyItsComponentIsDestroyed) {
  struct Case {
    const char* name;
    // Returning the base type lets the loop destroy an image, text or canvas group in the same
    // way.
    std::function<Component&(GameObject&)> fadeOn;  // adds the component and starts its fade
  };
  const Case cases[] = {
      {"image", [](GameObject& o) -> Component& {
         auto& c = o.AddComponent<Image>();
         ObjectTweens::Fade(c, 0.0f, 1.0);
         return c;
       }},
      {"text", [](GameObject& o) -> Component& {
         auto& c = o.AddComponent<Text>();
         ObjectTweens::Fade(c, 0.0f, 1.0);
         return c;
       }},
      {"canvas group", [](GameObject& o) -> Component& {
         auto& c = o.AddComponent<CanvasGroup>();
         ObjectTweens::Fade(c, 0.0f, 1.0);
         return c;
       }},
  };
  for (const Case& c : cases) {
    GameObject& object = Object(c.name);
    Component& faded = c.fadeOn(object);
    ObjectTweens::MoveLocal(object, {100, 0}, 1.0);
    // Ten frames are about 0.17 s of tweens that last 1 s, so both the fade and the move are still
    // running.
    Frames(10);
    ASSERT_EQ(engine.tweens().ActiveCount(), 2u) << c.name;
    faded.DestroySelf();
    Frames(1);
    // The fade is gone with its component; the object's own move runs on.
    EXPECT_EQ(engine.tweens().ActiveCount(), 1u) << c.name;
    // With the 11 frames before, this makes 81 frames or 1.35 s, enough for the 1 s move to reach
    // its end.
    Frames(70);
    EXPECT_FLOAT_EQ(object.localPosition.x, 100.0f) << c.name;
    // Clears the object before the next case, whose check expects exactly two running tweens.
    object.Destroy();
    Frames(1);
  }
}

TEST_F(LifetimeTest, KillingAnObjectsTweensStillReachesTheFadesOfItsComponents) {
  GameObject& object = Object("Star");
  auto& image = object.AddComponent<Image>();
  ObjectTweens::Fade(image, 0.0f, 1.0).SetEase(Ease::Linear);
  Frames(30);
  // After 30 frames the linear fade is half done. Passing true jumps it to its end, so the alpha
  // below is 0 and not about 0.5.
  EXPECT_EQ(ObjectTweens::Kill(object, true), 1);
  EXPECT_FLOAT_EQ(image.color.a, 0.0f);
  ObjectTweens::Fade(image, 1.0f, 1.0);
  // The kill removed the first fade, so only the new one is left to rewind, and it no longer runs
  // afterwards.
  EXPECT_EQ(ObjectTweens::Rewind(object), 1);
  EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(LifetimeTest, AHandAdaptedTweenBoundToItsComponentStopsWithIt) {
  GameObject& object = Object("Gauge");
  auto& image = object.AddComponent<Image>();
  Image* target = &image;
  bool completed = false;
  // The callbacks hold a raw pointer to the image, while the tween belongs to the object, which
  // stays. StopWith ties it to the image as well; without it the setter would write to a destroyed
  // component.
  engine.tweens()
      .Float(&object, [target] { return target->fillAmount; }, [target](float v) { target->fillAmount = v; }, 0.0f,
             1.0)
      .StopWith(image)
      .OnComplete([&] { completed = true; });
  Frames(5);
  image.DestroySelf();
  // 85 frames in all, about 1.42 s, so a 1 s tween that was still alive would have completed by
  // now.
  Frames(80);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(LifetimeTest, AComponentHandleEmptiesWhenTheComponentGoesAndTheObjectStays) {
  GameObject& object = Object("Holder");
  auto& image = object.AddComponent<Image>();
  auto& text = object.AddComponent<Text>();
  ObjectHandle<Image> imageHandle = GameObject::HandleOf(&image);
  ObjectHandle<Text> textHandle = GameObject::HandleOf(&text);
  image.DestroySelf();
  EXPECT_EQ(imageHandle.Get(), &image);  // destruction waits for the end of the frame
  Frames(1);
  EXPECT_FALSE(imageHandle.Alive());
  EXPECT_EQ(imageHandle.Get(), nullptr);
  // Both handles come from the same object, yet only the one to the destroyed component empties.
  EXPECT_EQ(textHandle.Get(), &text);
  EXPECT_TRUE(object.Handle().Alive());
  object.Destroy();
  Frames(1);
  EXPECT_EQ(textHandle.Get(), nullptr);
}

TEST_F(LifetimeTest, AFadeInsideASequenceStopsWithItsComponentAndTheSequenceRunsOn) {
  GameObject& object = Object("Banner");
  auto& text = object.AddComponent<Text>();
  bool done = false;
  // The fade fills the first 0.5 s and the move the second. The text goes after 10 frames, inside
  // the fade, and 80 frames or 1.33 s are enough for the whole sequence to finish.
  engine.tweens()
      .Sequence(&object)
      .Append(ObjectTweens::Fade(text, 0.0f, 0.5))
      .Append(ObjectTweens::MoveLocal(object, {40, 0}, 0.5))
      .OnComplete([&] { done = true; });
  Frames(10);
  text.DestroySelf();
  Frames(70);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(object.localPosition.x, 40.0f);
}
