#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/image.h"
#include "platform/object_tweens.h"

TEST(ObjectTweensTest, TweensFollowGameTimeAndStopWithTheirObject) {
  Engine engine;
  engine.scenes().Register("Main", [](Scene&) {});
  engine.scenes().LoadSceneNow("Main");
  GameObject& coin = engine.scenes().ActiveScene()->CreateRoot("Coin");
  auto& image = coin.AddComponent<Image>();
  ObjectTweens::MoveLocal(coin, {100, 0}, 1.0).SetEase(Ease::Linear);
  ObjectTweens::Fade(image, 0.0f, 1.0).SetEase(Ease::Linear);
  engine.clock().SetTimeScale(2.0f);  // the debug speed switch doubles game time
  for (int i = 0; i < 15; ++i) engine.Step(1.0 / 60);
  EXPECT_NEAR(coin.localPosition.x, 50.0f, 1.0f);
  EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
  coin.Destroy();
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
  engine.Step(1.0 / 60);  // no setter reaches the freed object (the sanitiser would say so)
}
